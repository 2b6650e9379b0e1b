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

// The deepest control of which `object` is a picture or collider.
ViewControl* ControlWith(ViewControl& control, engine::Object object) {
    for (const auto& [id, child] : control.Controls) {
        if (ViewControl* found = ControlWith(*child, object)) return found;
    }
    for (const auto& [id, element] : control.Elements) {
        if (element == object) return &control;
    }
    return nullptr;
}

}  // namespace

engine::Object ViewManager::HitTest(Vector2 position) {
    const std::vector<engine::Object> hits = engine::Pick(engine::Camera::Interface().ScreenToWorld(position));
    return hits.empty() ? engine::Object() : hits.front();
}

// A control that fires on release waits for the tap that ends the touch: a drag, a second finger or a touch that
// ends elsewhere lets it go unfired.
bool ViewManager::OnFingerDown(int finger, Vector2 position) {
    using enum CommandFiring;
    fingerDownTaken_ = false;
    LetGo();
    if (!CurrentView) return false;
    if (!CurrentView->OnFingerDown(finger, position)) {
        const engine::Object hit = HitTest(position);
        if (hit && engine::Input::MouseDown(engine::Input::RightButton)) return true;
        // The finger belongs to the control that it went down on, whenever that control fires: it swipes nothing.
        fingerDownTaken_ = static_cast<bool>(hit);
        const CommandFiring firing = hit ? FiringOf(hit.Name()) : Never;
        if (firing == OnRelease) {
            if (finger == 0) Hold(hit);
            InputManager::ClearPresses();
            return true;
        }
        if (firing != OnFingerDown) return CurrentView->OnFinalFingerDown(finger, position);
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
    if (held_) {  // the tap is the held control's, whatever lies under it
        Release(position);
        return true;
    }
    if (!CurrentView || !CurrentView->OnBeforeTap(position)) return true;
    const engine::Object hit = HitTest(position);
    if (hit && (MouseDown(RightButton) || MouseUp(RightButton))) return true;
    if (!hit || FiringOf(hit.Name()) != CommandFiring::OnTap) return CurrentView->OnTap(position);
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

// While held, a control punches and shows the highlight that a controller gives it; it clicks when it fires.
void ViewManager::Hold(engine::Object collider) {
    ViewControl* control = ControlWith(*CurrentView->Panel, collider);
    if (control && control->SelectedCommand != collider.Name()) control = nullptr;  // a plate that only closes
    held_ = HeldPress{collider, control, CurrentView};
    if (!engine::Contains(collider.Name(), "{nopunch}")) {
        engine::Tween::Finish(collider);
        engine::Tween::PunchScale(collider, PressPunch, PressPunchSeconds);
    }
    if (control) control->Highlight(true, false);
}

void ViewManager::Release(Vector2 position) {
    using namespace engine::Input;
    const HeldPress press = *held_;
    LetGo();
    InputManager::ClearPresses();
    const bool rightButton = MouseDown(RightButton) || MouseUp(RightButton);
    if (rightButton || CurrentView != press.InView || HitTest(position) != press.Collider) return;
    if (FiringOf(press.Collider.Name()) != CommandFiring::OnRelease) return;  // it was renamed meanwhile
    const std::string command = CommandOf(press.Collider.Name());
    if (command.empty()) return;
    SoundManager::PlaySound("footfall_click");
    FireCommand(command);
}

// Puts out the highlight of a held control, unless it is lit by the pointer hovering over it or a controller standing
// on it.
void ViewManager::LetGo() {
    if (!held_) return;
    const HeldPress press = *std::exchange(held_, std::nullopt);
    ViewControl* control = press.Control;
    if (!control || !press.Collider || !control->bEnabled) return;
    const bool hovered = control->OnColliderMouseEnter && engine::Input::MouseHovers() &&
                         HitTest(engine::Input::MousePosition()) == press.Collider;
    if (!hovered) control->Highlight(false, false);
    ViewControl* selected = press.InView->CurrentlySelected;
    for (const ViewControl* step = control; step && selected; step = step->Parent) {
        if (step == selected) return selected->Highlight(true, false);
    }
}

bool ViewManager::OnDragBegin(Vector2 position) {
    LetGo();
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
