#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Gestures.h"
#include "ui/framework/ViewPanel.h"

namespace QuillonAdventures {

class ViewManager;

// Rows of control paths ("Dialog,Yes") for controller navigation. An entry may be empty, or an alias of another
// cell: "@2,0" is column 2 of row 0. Rows need not be equally long.
using NavigationGrid = std::vector<std::vector<std::string>>;

// One screen or overlay: a tree of controls over the whole display, and the hooks that run while it is current.
class View {
public:
    using enum ViewControlAnchor;
    using enum ViewLabelSize;

    View() = default;
    virtual ~View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    ViewManager* Manager = nullptr;
    ViewPanel* Panel = nullptr;
    engine::Object Camera;
    std::string ViewID;
    int nView = 0;
    float Depth = 0;  // still 0 during the first CreateControls
    float xOffset = 0;

    NavigationGrid NavGrid;
    int GridX = -1;  // the row
    int GridY = -1;  // the column
    ViewControl* CurrentlySelected = nullptr;
    std::string DefaultSelect;
    float UIRepeatRate = 0.12f;
    float HoldRate = 0.75f;

    void Init(ViewManager& manager, engine::Object camera, int n, std::string_view id);

    // Makes a top-level control: Add<ViewGenericButton>("OK", "OK", 200, 70, BotCenter, Vector3(), "Command-Back").
    template <class T, class... Args>
    T& Add(std::string_view id, Args&&... args) {
        return Panel->Add<T>(id, std::forward<Args>(args)...);
    }
    template <class T>
    T& AddControl(std::string_view id, T& control) {
        return Panel->AddChild(id, control);
    }

    // The top-level controls, as in ViewControl.
    ViewControl& operator[](std::string_view id) const { return (*Panel)[id]; }
    template <class T>
    T* GetChild(std::string_view id) const {
        return Panel->GetChild<T>(id);
    }
    template <class T>
    T& Child(std::string_view id) const {
        return Panel->Child<T>(id);
    }
    bool HasChild(std::string_view id) const { return Panel->HasChild(id); }
    OrderedMap<ViewControl*>& Controls() const { return Panel->Controls; }
    void DestroyControl(std::string_view id);  // throws when it is missing

    bool bActive() const;
    void Recreate();
    void InternalLayout(bool resized = false);
    void InternalEnterView();
    void InternalLeaveView();

    // Counts down only while the view is current.
    void After(float seconds, engine::Action action);

    void SetNavGrid(NavigationGrid grid) { NavGrid = std::move(grid); }
    bool NavControlExists(std::string_view entry) const;
    std::string NavSearch(int startRow, int startColumn, int columnStep, int rowStep) const;  // empty when none
    void UINavigate(std::string_view direction);
    void Select(std::string_view entry, bool doSounds);
    void Select(ViewControl* control, bool doSounds);
    void SelectDefault(std::string_view entry);  // selects only while a controller is connected
    // Another view is laid over this one, which is not left: its selection goes unlit until it is current again.
    void Cover();

    // The selected control's command, without its prefix, in a frame in which "Accept" or "Wait" went down.
    std::optional<std::string> AcceptedCommand() const;

    // The framed backdrop of the shop. Call the first from ViewLayout and the second from OnEnabled.
    // A list within it keeps inside the frame's inner line.
    static constexpr engine::Border FancyFrameInside{42, 42, 42, 42};
    void LayoutFancyBackground(bool resized);
    void EnableFancyBackground();

    // For the manager.
    void Update_(bool doAfters);
    void LateUpdate_();
    bool AnyKeyDown_();
    bool ControlOnCommand(std::string_view command);

    virtual void CreateControls() {}
    virtual void Create() {}
    virtual void OnRecreate() {}
    virtual void ViewLayout(bool /*resized*/) {}

    // Entering runs these three in order, and enables the controls after the first.
    virtual void EnterView() {}
    virtual void OnEnabled() {}
    virtual void AfterEnterView() {}
    virtual void LeaveView() {}

    virtual void Update() {}
    virtual bool LateUpdate() { return true; }  // false: no controller navigation in this frame

    // Unless noted, true means "taken". Directions are "North", "South", "East" and "West".
    virtual bool OnCommand(std::string_view /*command*/) { return false; }
    virtual bool AnyKeyDown() { return false; }
    virtual bool OnUINavigate(std::string_view /*direction*/) { return false; }
    virtual void AfterUINavigate() {}
    virtual bool Pan(std::string_view /*direction*/) { return false; }
    virtual bool OnMove(std::string_view /*direction*/) { return true; }  // false: the hero stays
    virtual void OnWheel(float /*amount*/) {}

    virtual bool OnFingerDown(int /*finger*/, Vector2 /*position*/) { return false; }
    virtual bool OnFinalFingerDown(int /*finger*/, Vector2 /*position*/) { return false; }  // it hit no command
    virtual bool OnFingerUp(int /*finger*/, Vector2 /*position*/, float /*secondsHeld*/) { return false; }
    virtual bool OnBeforeTap(Vector2 /*position*/) { return true; }  // false: the tap is swallowed
    virtual bool OnTap(Vector2 /*position*/) { return false; }
    virtual bool OnDragBegin(Vector2 /*position*/) { return false; }
    virtual bool OnDragMove(Vector2 /*position*/, Vector2 /*delta*/) { return false; }
    virtual bool OnDragEnd(Vector2 /*position*/) { return false; }
    virtual void OnSwipe(std::string_view /*command*/, engine::SwipeDirection, float /*velocity*/) {}

private:
    std::vector<ViewAfterEntries> afterList_;
    float repeatTimer_ = 0;
    float hold_ = 0;
    bool covered_ = false;
};

}  // namespace QuillonAdventures
