/*
 * Holds the scene's current controller, adds up its game time and centres its map camera.
 */
#include "core/GameController.h"

#include "engine/base/Time.h"

namespace QuillonAdventures {
namespace {

SceneLocal<GameController*> ControllerOfScene;

}  // namespace

GameController* GameController::CurrentController() { return ControllerOfScene; }

void GameController::SetCurrentController(GameController* controller) { ControllerOfScene = controller; }

void GameController::CenterMapCamera(Vector3 point) const {
    constexpr float HalfUnit = 0.5f;
    if (!MapCamera) return;
    const engine::Object camera = MapCamera->Owner();
    // The point (3, 4) puts the camera at (3.5, 4.5); its own z is kept, and the point's is
    // ignored.
    camera.SetPosition({point.x + HalfUnit, point.y + HalfUnit, camera.Position().z});
}

void GameController::Update() { GameTime += engine::Time::Delta(); }

}  // namespace QuillonAdventures
