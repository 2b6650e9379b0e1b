#include "ui/framework/ViewManager.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "engine/tween/Tween.h"
#include "presentation/SoundManager.h"
#include "ui/framework/InputManager.h"

namespace QuillonAdventures {

namespace {

constexpr Vector3 PressPunch{0.35f, 0.35f, 0};
constexpr float PressPunchSeconds = 1;

}  // namespace

engine::Object ViewManager::HitTest(Vector2 position) {
    const std::vector<engine::Object> hits = engine::Pick(engine::Camera::Interface().ScreenToWorld(position));
    return hits.empty() ? engine::Object() : hits.front();
}

bool ViewManager::OnFingerDown(int finger, Vector2 position) {
    fingerDownTaken_ = false;
    if (!CurrentView) return false;
    if (!CurrentView->OnFingerDown(finger, position)) {
        const engine::Object hit = HitTest(position);
        if (hit && engine::Input::MouseDown(engine::Input::RightButton)) return true;
        if (!hit || !FiresOnFingerDown(hit.Name())) return CurrentView->OnFinalFingerDown(finger, position);
        Press(hit);
    }
    fingerDownTaken_ = true;
    engine::Gestures::DropNextTap();
    InputManager::ClearPresses();
    return true;
}

bool ViewManager::OnFingerUp(int finger, Vector2 position, float secondsHeld) {
    return CurrentView && CurrentView->OnFingerUp(finger, position, secondsHeld);
}

bool ViewManager::OnTap(Vector2 position) {
    using namespace engine::Input;
    if (!CurrentView || !CurrentView->OnBeforeTap(position)) return true;
    const engine::Object hit = HitTest(position);
    if (hit && (MouseDown(RightButton) || MouseUp(RightButton))) return true;
    if (!hit || !FiresOnTap(hit.Name())) return CurrentView->OnTap(position);
    Press(hit);
    InputManager::ClearPresses();
    return true;
}

void ViewManager::Press(engine::Object control) {
    const std::string command = CommandOf(control.Name());
    if (command.empty()) return;
    SoundManager::PlaySound("footfall_click");
    if (!engine::Contains(control.Name(), "{nopunch}")) {
        engine::Tween::Finish(control);
        engine::Tween::PunchScale(control, PressPunch, PressPunchSeconds);
    }
    FireCommand(command);
}

bool ViewManager::OnDragBegin(Vector2 position) {
    if (!CurrentView) return false;
    if (CurrentView->OnDragBegin(position)) return true;
    for (const auto& [id, control] : CurrentView->Controls()) {
        auto* panel = dynamic_cast<ViewPanel*>(control);
        if (!panel || panel->Scrolling == ViewPanelScrolling::Neither) continue;
        Scrolling = panel;
        panel->BeginScroll(position);
        return true;
    }
    return false;
}

bool ViewManager::OnDragMove(Vector2 position, Vector2 delta) {
    if (!Scrolling) return CurrentView && CurrentView->OnDragMove(position, delta);
    Scrolling->Scroll(delta.x, delta.y);
    return true;
}

bool ViewManager::OnDragEnd(Vector2 position) {
    const bool taken = CurrentView && CurrentView->OnDragEnd(position);
    if (Scrolling) std::exchange(Scrolling, nullptr)->EndScroll();
    return taken;
}

}  // namespace QuillonAdventures
