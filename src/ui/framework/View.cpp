/*
 * Runs the life of one screen: Init makes the panel that holds its controls, and layout, entering,
 * updating and leaving each combine work on that panel with the view's own virtual hooks. The
 * order within each step matters, as hooks may add controls that the next call on the panel must
 * reach.
 */
#include "ui/framework/View.h"

#include "ui/framework/InputManager.h"
#include "ui/framework/ScreenFrame.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

namespace {

constexpr ScreenFrame FancyFrame{.Prefix = "F_Background",
                                 .Corner = "BaseAtlas1,shop_bg_corner",
                                 .LongSide = "BaseAtlas1,shop_bg_side_long",
                                 .ShortSide = "BaseAtlas1,shop_bg_side_short",
                                 .SideInset = 26,
                                 .Depth = 498};

}  // namespace

// The panel, camera and manager are set before CreateControls, which adds its controls through the
// panel. A null camera is only logged here; InternalLayout then refuses to lay the view out.
void View::Init(ViewManager& manager, engine::Object camera, int n, std::string_view id) {
    if (!camera) Log::Error("Setting null camera!");
    Panel = Make<ViewPanel>();
    Panel->View = this;
    Panel->ID = id;
    Panel->Width = ViewControl::ScreenWidth();
    Panel->Height = ViewControl::ScreenHeight();
    Camera = camera;
    Manager = &manager;
    nView = n;
    ViewID = id;
    CreateControls();
}

// Stricter than the control's own method, which ignores a missing id.
void View::DestroyControl(std::string_view id) {
    if (!HasChild(id)) throw engine::Error("No control named \"{}\" in the view {}", id, ViewID);
    Panel->DestroyControl(id);
}

bool View::bActive() const { return Manager && Manager->CurrentView == this; }

void View::Recreate() {
    Panel->Clear();
    CreateControls();
    Create();
    OnRecreate();
    InternalLayout();
}

void View::InternalLayout(bool resized) {
    if (!Camera) {
        Log::Error("NULL CAMERA");
        return;
    }
    Panel->SetPosition({Camera.Position().x + xOffset, Camera.Position().y, Depth});
    Panel->Width = ViewControl::ScreenWidth();
    Panel->Height = ViewControl::ScreenHeight();
    // The panel has its place and size by now, so the hook can rely on them. Controls it adds are
    // still placed by the panel's layout after it.
    ViewLayout(resized);
    Panel->InternalLayout();
}

// Controls added in EnterView are enabled with the rest; those added in later hooks must be
// enabled separately.
void View::InternalEnterView() {
    EnterView();
    Panel->Enable();
    OnEnabled();
    Panel->ForEachChild([](ViewControl& control) { control.AfterEnabled(); });
    AfterEnterView();
}

void View::InternalLeaveView() {
    // A control that cannot be dimmed any more must not keep the view from being left.
    try {
        if (CurrentlySelected) CurrentlySelected->Highlight(false, false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
    }
    // Outside the try block, so the selection is dropped even when dimming it threw.
    CurrentlySelected = nullptr;
    covered_ = false;
    Panel->Disable();
    LeaveView();
}

void View::After(float seconds, engine::Action action) { afterList_.push_back({seconds, std::move(action)}); }

void View::Update_(bool doAfters) {
    Update();
    Panel->ForEachChild([](ViewControl& control) { control.Update_(); });
    // Without doAfters the list is not counted down at all, so delays stand still. At most one
    // action runs in a frame.
    if (const engine::Action action = doAfters ? TakeDueAction(afterList_) : nullptr) {
        engine::Guarded("Exception execution dungeon after event: ", action);
    }
    constexpr std::string_view PanPrefix = "Pan ";
    for (const std::string_view pan : {"Pan North", "Pan South", "Pan West", "Pan East"}) {
        // The hook gets the bare direction: "Pan North" arrives as "North". Two held directions
        // give two calls.
        if (InputManager::GetInput(pan)) Pan(pan.substr(PanPrefix.size()));
    }
}

bool View::AnyKeyDown_() {
    Panel->AnyKeyDown_();
    return AnyKeyDown();
}

bool View::ControlOnCommand(std::string_view command) { return Panel && Panel->ControlOnCommand(command); }

void View::LayoutFancyBackground(bool resized) {
    // The backdrop's id is the bare prefix, so finding it means that the frame has been built.
    if (!resized && HasChild(FancyFrame.Prefix)) return;
    // A resize can change the number of edge pieces, so everything with the prefix is removed and
    // built anew.
    for (const std::string& id : Controls().Keys()) {
        if (id.starts_with(FancyFrame.Prefix)) DestroyControl(id);
    }
    Add<ViewBackground>(FancyFrame.Prefix, "BaseAtlas1,shop_bg_overlay").Offset.z = FancyFrame.Depth + 10;
    FancyFrame.AddTo(*this);
    // New controls start hidden, and a current view has already been through its entering step.
    if (bActive()) EnableFancyBackground();
}

void View::EnableFancyBackground() {
    Panel->ForEachChild([](ViewControl& control) {
        if (control.ID.starts_with(FancyFrame.Prefix)) control.Enable();
    });
}

}  // namespace QuillonAdventures
