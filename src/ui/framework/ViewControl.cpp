/*
 * Keeps the tree of controls behind each view: attaching and looking up children, tearing them
 * down, placing them and passing updates, keys and commands through the subtree. Parents are
 * handled before their children in layout and updates, since a child's place is worked out from
 * its parent's position and size.
 */
#include "ui/framework/ViewControl.h"

#include <limits>

#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "ui/framework/View.h"

namespace QuillonAdventures {

void ViewControl::Attach(std::string_view id, ViewControl& child) {
    try {
        Controls.Add(id, &child);
        child.ID = id;
        child.View = View;
        child.Parent = this;
        // Runs last, so that Create can already use the view, the parent and the id.
        child.Create();
    } catch (const std::exception& error) {
        Log::Error("Exception adding control id {}: {}", id, error.what());
        throw;
    }
}

ViewControl& ViewControl::operator[](std::string_view id) const {
    if (ViewControl* child = Controls.Get(id)) return *child;
    Log::Error("{} not found!: \"{}\" has no such control", id, ID);
    throw engine::Error("No control named \"{}\"", id);
}

// Takes one id up to the comma and leaves the rest to that child: "Dialog,Yes" looks up "Dialog"
// here and "Yes" in it.
ViewControl* ViewControl::FindPath(std::string_view path) const {
    const std::size_t comma = path.find(',');
    ViewControl* child = Controls.Get(path.substr(0, comma));
    return child && comma != std::string_view::npos ? child->FindPath(path.substr(comma + 1)) : child;
}

ViewControl* ViewControl::GetRoot() const { return Controls.empty() ? nullptr : Controls.begin()->second; }

void ViewControl::RemoveChild(std::string_view id) {
    if (ViewControl* child = Controls.Get(id)) {
        child->Clear();
        Controls.Remove(id);
    }
}

void ViewControl::DestroyControl(std::string_view id) {
    if (ViewControl* child = Controls.Get(id)) {
        // Out of the map first, so HasChild no longer finds the child while it is disabled and
        // cleared.
        Controls.Remove(id);
        child->Disable();
        child->Clear();
    }
}

void ViewControl::Clear() {
    ClearChildrenOnly();
    DestroyElements();
    Elements.Clear();
    // There is nothing left to highlight, or to accept.
    if (View && View->CurrentlySelected == this) View->CurrentlySelected = nullptr;
}

void ViewControl::ClearChildrenOnly() {
    ForEachChild([](ViewControl& child) { child.Clear(); });
    Controls.Clear();
}

void ViewControl::Recreate() {
    // Clear drops the selection, so it is noted beforehand and put back. A selected child is not
    // restored.
    const bool selected = View && View->CurrentlySelected == this;
    Clear();
    Create();
    if (selected) View->CurrentlySelected = this;
}

engine::Object ViewControl::AddElement(std::string_view id, engine::Object element, bool enabled) {
    Elements.Add(id, element);
    if (!element) {
        Log::Error("NULL Element {}", id);
        return {};
    }
    element.SetDrawn(enabled);
    element.SetCollidable(enabled);
    element.SetActive(enabled);
    return element;
}

void ViewControl::DestroyElements() {
    for (const auto& [id, element] : Elements) element.Destroy();
}

void ViewControl::SetPosition(Vector3 position) {
    constexpr float Nowhere = -std::numeric_limits<float>::infinity();
    // Minus infinity in x or y means no move: the elements and the stored position stay as they
    // were.
    if (position.x == Nowhere || position.y == Nowhere) return;
    for (const auto& [id, element] : Elements) {
        if (element && !element.Parent()) element.SetPosition(position);
    }
    position_ = position;
}

void ViewControl::InternalLayout() {
    if (!View) return;
    // Comes before the placing, which needs the Width and Height that a Layout may set.
    Layout();
    if (Parent) {
        // Positions are centres, so the free room is shared by halves. For MidRight, a control 200
        // wide in a parent 1000 wide moves 0.5 * 800 = 400 to the right, and the right edges meet
        // at 500. The cast relies on both enums having the same order.
        const Vector2 side = engine::AnchorPoint(static_cast<engine::Anchor>(Anchor)) - 0.5f;
        const Vector2 room(Parent->Width - Width, Parent->Height - Height);
        SetPosition(Parent->Position() + Vector3(side * room, 0) + Offset);
    }
    ForEachChild([](ViewControl& child) { child.InternalLayout(); });
    AfterLayout();
}

float ViewControl::ScreenHeight() { return 2 * engine::Camera::Interface().Size; }

// The interface camera's Size is half the height in units, and the width follows the display's
// shape: Size 384 on 1920 by 1080 gives 768 by about 1365.
float ViewControl::ScreenWidth() { return ScreenHeight() * engine::Screen::Width() / engine::Screen::Height(); }

bool ViewControl::bActive() const {
    if (!View) Log::Error("View NULL in bActive on {}", ID);
    return View && View->bActive();
}

void ViewControl::After(float seconds, engine::Action action) { afterList_.push_back({seconds, std::move(action)}); }

void ViewControl::Update_() {
    Update();
    ForEachChild([](ViewControl& child) { child.Update_(); });
    // The action has left the list by now and runs after the children's updates, one at most in a
    // frame.
    if (const engine::Action action = TakeDueAction(afterList_)) action();
}

void ViewControl::AnyKeyDown_() {
    AnyKeyDown();
    ForEachChild([](ViewControl& child) { child.AnyKeyDown_(); });
}

bool ViewControl::ControlOnCommand(std::string_view command) {
    bool taken = OnCommand(command);
    // The control itself is asked first, then its children in order; once one has taken the
    // command, the rest are not asked.
    ForEachChild([&](ViewControl& child) { taken = taken || child.ControlOnCommand(command); });
    return taken;
}

}  // namespace QuillonAdventures
