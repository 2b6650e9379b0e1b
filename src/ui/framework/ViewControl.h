#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/Object.h"
#include "ui/framework/ViewAfterEntries.h"

namespace QuillonAdventures {

class View;

// The edge of the parent on which a control's own edge is placed.
enum class ViewControlAnchor {
    TopLeft,
    TopCenter,
    TopRight,
    MidLeft,
    MidCenter,
    MidRight,
    BotLeft,
    BotCenter,
    BotRight
};

enum class ViewLabelSize { Tiny, Smaller, Small, Medium, Menu };

// Showing and hiding leave the alpha of an element with the second tag alone. The first is only a marker.
constexpr std::string_view NoTweenTag = "nouitween";
constexpr std::string_view NoTweenSeriousTag = "nouitweenserious";

// The node of every screen. It owns drawn objects (its elements) and child controls, and places itself in its
// parent by an anchor and an offset. What is added while its view is on show stays hidden until Enable().
class ViewControl {
public:
    using enum ViewControlAnchor;
    using enum ViewLabelSize;

    static constexpr std::string_view SelectArrowSprite = "MainMenuAltas1,select_arrow";
    static constexpr std::string_view BlankSprite = "BaseAtlas1,Blank";

    explicit ViewControl(ViewControlAnchor anchor = MidCenter, Vector3 offset = {}) : Anchor(anchor), Offset(offset) {}
    virtual ~ViewControl() = default;
    ViewControl(const ViewControl&) = delete;
    ViewControl& operator=(const ViewControl&) = delete;

    std::string ID;
    QuillonAdventures::View* View = nullptr;
    ViewControl* Parent = nullptr;
    ViewControlAnchor Anchor;
    Vector3 Offset;
    float Width = 0;
    float Height = 0;
    bool bEnabled = false;
    OrderedMap<engine::Object> Elements;
    OrderedMap<ViewControl*> Controls;

    // Command strings for when the player accepts with this control selected.
    std::string SelectedCommand;
    std::string InfoCommand;

    Vector3 HighlightOffset;  // of the arrow, from the left edge
    std::string HighlightArrowImage{SelectArrowSprite};
    bool HighlightHFlip = false;

    engine::Action OnColliderMouseEnter;
    engine::Action OnColliderMouseExit;

    // Makes a child and attaches it: Add<ViewLabel>("Title", "Shop", Medium, TopCenter, Vector3(0, -20, -1)).
    template <class T, class... Args>
    T& Add(std::string_view id, Args&&... args) {
        return AddChild(id, *engine::Make<T>(std::forward<Args>(args)...));
    }
    template <class T>
    T& AddChild(std::string_view id, T& child) {
        Attach(id, child);
        return child;
    }

    // These three throw when the id is missing. GetChild gives null for a child of another type; Child throws.
    ViewControl& operator[](std::string_view id) const;
    template <class T>
    T* GetChild(std::string_view id) const {
        return dynamic_cast<T*>(&(*this)[id]);
    }
    template <class T>
    T& Child(std::string_view id) const {
        return dynamic_cast<T&>((*this)[id]);
    }
    bool HasChild(std::string_view id) const { return Controls.Contains(id); }
    ViewControl* FindPath(std::string_view path) const;  // ids joined by commas; null when one is missing
    ViewControl* GetRoot() const;                        // the first child

    // Visits the children in order. The visitor may add and remove children; those removed are passed over.
    template <class Visitor>
    void ForEachChild(Visitor visit) {
        for (ViewControl* child : Controls.Values()) {
            if (Controls.Get(child->ID) == child) visit(*child);
        }
    }

    // Both ignore a missing id. Only DestroyControl disables the child first.
    void RemoveChild(std::string_view id);
    void DestroyControl(std::string_view id);
    void Clear();
    void ClearChildrenOnly();
    void Recreate();

    // An element without a parent object follows the control's position.
    engine::Object AddElement(std::string_view id, engine::Object element, bool enabled = false);
    engine::Object Element(std::string_view id) const { return Elements.At(id); }

    Vector3 Position() const { return position_; }
    void SetPosition(Vector3 position);
    void InternalLayout();
    static float ScreenWidth();
    static float ScreenHeight();

    bool bActive() const;  // its view is the current one
    void Enable();
    virtual void Disable();
    bool bHidden() const { return hidden_; }
    void SetHidden(bool hidden);  // of the children too
    // Whether its pictures and its children's take touches, as long as they are on show: true gives them back what
    // showing or hiding last left them.
    void SetTouchable(bool touchable);
    void Show();
    void Hide();

    // An invisible box named `command`. A second call only resizes it.
    void AddCollider(float width, float height, std::string_view command, engine::Action onEnter = {},
                     engine::Action onExit = {});
    void ResizeCollider(float width, float height);
    void EnableCollider(bool enable);

    virtual void Highlight(bool enable, bool doSounds);
    void EnableArrow(Vector3 offset);
    void AddControllerHotkey(std::string_view action);

    void SetNoTween();
    void SetNoTweenSerious();
    static void SetAlpha(engine::Object object, float alpha);  // of that one object, not of those below it

    // Counts down while the view is current, and is dropped when the control is disabled.
    void After(float seconds, engine::Action action);

    // For the view: these reach the whole subtree.
    void Update_();
    void AnyKeyDown_();
    bool ControlOnCommand(std::string_view command);

    virtual void Create() {}  // once attached
    virtual void Layout() {}
    virtual void AfterLayout() {}
    virtual void Update() {}
    virtual void AnyKeyDown() {}
    virtual bool OnCommand(std::string_view /*command*/) { return false; }
    virtual void OnEnabled() {}
    virtual void AfterEnabled() {}  // top-level controls only
    virtual void OnDisable() {}
    virtual void OnShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnHide() {}
    virtual void OnHiddenChanged() {}
    virtual void DestroyElements();

private:
    void Attach(std::string_view id, ViewControl& child);

    Vector3 position_;
    bool hidden_ = false;
    std::vector<ViewAfterEntries> afterList_;
};

}  // namespace QuillonAdventures
