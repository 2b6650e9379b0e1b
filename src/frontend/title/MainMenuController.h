#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

namespace QuillonAdventures {

class ViewManager;

// Runs the scene "Main Menu". Its start-up is also that of the managers that last for the whole run.
class MainMenuController : public engine::Component, private engine::GestureListener {
public:
    static constexpr std::string_view DataRevision = "Datarev5";
    static inline SceneLocal<MainMenuController*> Controller;

    static void SetUpScene();

    ViewManager* Views = nullptr;
    bool bLoading = false;

    // Stops listening, before the next scene is loaded.
    void Close();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnOverlay() override;

private:
    void OnGestureTap(Vector2 position) override;
    void OnGestureFingerDown(int finger, Vector2 position) override;
    void OnGestureDragBegin(Vector2 position, Vector2 start) override;
    void OnGestureDragMove(Vector2 position, Vector2 delta) override;
    void OnGestureDragEnd(Vector2 position) override;
    void OnGesturePinchMove(Vector2 first, Vector2 second, float delta) override;

    float loadingTime_ = 0;
};

}  // namespace QuillonAdventures
