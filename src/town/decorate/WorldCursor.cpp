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
    if (!Pointer_) Pointer_ = SpriteManager::CreateSprite("TownUIAtlas1,cursor", engine::Anchor::MiddleCenter);
    Pointer_.SetPosition({Vector2(TownController::MainCamera().Owner().Position()), CursorDepth});
}

void WorldCursor::Hide() {
    std::exchange(Pointer_, {}).Destroy();
    Hint_ = {};
}

bool WorldCursor::Pan(std::string_view direction) {
    if (!InputManager::ControllerConnected()) return false;
    if (!Pointer_) Show();
    Moved_ = true;
    Resting_ = false;
    IdleTime_ = 0;
    std::exchange(Hint_, {}).Destroy();
    engine::Tween::Stop(Pointer_);
    engine::SetTreeAlpha(Pointer_, 1);

    const Vector2 wanted = WorldPosition() + PanVector(direction) * Speed_ * engine::Time::Delta();
    const Vector2 position = glm::clamp(wanted, TownController::Bounds.Min(), TownController::Bounds.Max());
    Pointer_.SetPosition({position, CursorDepth});
    const engine::Object camera = TownController::MainCamera().Owner();
    camera.SetPosition({position, camera.Position().z});
    TownController::ClampMainCamera();
    return true;
}

bool WorldCursor::Idle() {
    constexpr float Patience = 3;
    IdleTime_ += engine::Time::Delta();
    if (!Pointer_ || Resting_ || IdleTime_ <= Patience) return false;
    if (!Moved_) {
        if (!Hint_) ShowHint();
        return false;
    }
    Resting_ = true;
    if (PieMenuManager::Instance().ShowingMenu()) return false;
    engine::Tween::FadeTo(Pointer_, 0, 1);
    return true;
}

Vector2 WorldCursor::ScreenPosition() const { return TownController::MainCamera().WorldToScreen(Pointer_.Position()); }

void WorldCursor::ShowHint() {
    Hint_ = SpriteManager::CreateSprite("BaseAtlas1,stick_right", engine::Anchor::MiddleCenter);
    Hint_.SetParent(Pointer_, {24, -16, -1});
    Hint_.SetLocalScale({0.75f, 0.75f, 1});
    engine::Tween::PunchScale(Hint_, {1, 1, 1}, 1);
}

}  // namespace QuillonAdventures
