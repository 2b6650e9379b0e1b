/*
 * Steers a pointer sprite over the town and pulls the main camera along with it. Pan creates the
 * pointer on demand, moves it and resets the idle state; Idle adds up frame time and then either
 * hangs a hint on the pointer or fades it out. The two share a timer and flags, and it is Pan that
 * makes a faded pointer visible again.
 */
#include "town/decorate/WorldCursor.h"

#include "engine/base/Time.h"
#include "engine/render/Drawable.h"
#include "engine/tween/Tween.h"
#include "presentation/SpriteManager.h"
#include "town/TownController.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/PieMenu.h"

namespace QuillonAdventures {

namespace {

constexpr float CursorDepth = 10;

// The pan actions are named for the way the ground slides sideways, so "West" moves the cursor to the right.
Vector2 PanVector(std::string_view direction) {
    if (direction == "North") return {0, 1};
    if (direction == "South") return {0, -1};
    return {direction == "West" ? 1 : -1, 0};
}

}  // namespace

void WorldCursor::Show() {
    if (!InputManager::ControllerConnected()) return;
    if (!pointer_) pointer_ = SpriteManager::CreateSprite("TownUIAtlas1,cursor", engine::Anchor::MiddleCenter);
    pointer_.SetPosition({Vector2(TownController::MainCamera().Owner().Position()), CursorDepth});
}

void WorldCursor::Hide() {
    // The member is emptied as the sprite is destroyed, so the next Show makes a new one. The hint
    // hangs under the pointer, so only its handle is dropped.
    std::exchange(pointer_, {}).Destroy();
    hint_ = {};
}

bool WorldCursor::Pan(std::string_view direction) {
    if (!InputManager::ControllerConnected()) return false;
    if (!pointer_) Show();
    moved_ = true;
    resting_ = false;
    idleTime_ = 0;
    std::exchange(hint_, {}).Destroy();
    // A fade still running would overwrite the alpha set on the next line, so it is stopped first.
    engine::Tween::Stop(pointer_);
    engine::SetTreeAlpha(pointer_, 1);

    const Vector2 wanted = WorldPosition() + PanVector(direction) * speed_ * engine::Time::Delta();
    // At a speed of 200 and a frame of 0.02 s the step is 4 units; each axis is held inside the
    // town's bounds separately.
    const Vector2 position = glm::clamp(wanted, TownController::Bounds.Min(), TownController::Bounds.Max());
    pointer_.SetPosition({position, CursorDepth});
    const engine::Object camera = TownController::MainCamera().Owner();
    camera.SetPosition({position, camera.Position().z});
    TownController::ClampMainCamera();
    return true;
}

bool WorldCursor::Idle(bool usedBefore) {
    constexpr float Patience = 3;
    idleTime_ += engine::Time::Delta();
    if (!pointer_ || resting_ || idleTime_ <= Patience) return false;
    if (!moved_ && !usedBefore) {
        if (!hint_) ShowHint();
        return false;
    }
    // Until Pan clears this, later calls return early, so one pause gives at most one fade.
    resting_ = true;
    if (PieMenuManager::Instance().ShowingMenu()) return false;
    engine::Tween::FadeTo(pointer_, 0, 1);
    return true;
}

float WorldCursor::Alpha() const {
    if (!pointer_) return 0;
    const auto drawables = pointer_.DrawablesInTree();
    return drawables.empty() ? 0 : drawables.front()->Alpha();
}

Vector2 WorldCursor::ScreenPosition() const { return TownController::MainCamera().WorldToScreen(pointer_.Position()); }

void WorldCursor::ShowHint() {
    hint_ = SpriteManager::CreateSprite("BaseAtlas1,stick_right", engine::Anchor::MiddleCenter);
    hint_.SetParent(pointer_, {24, -16, -1});
    hint_.SetLocalScale({0.75f, 0.75f, 1});
    engine::Tween::PunchScale(hint_, {1, 1, 1}, 1);
}

}  // namespace QuillonAdventures
