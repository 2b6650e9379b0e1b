/*
 * Puts a control's elements on show or takes them off, and gives it its fade, its mouse collider
 * and its highlight. Enabled and hidden are separate states: Show runs only while a control is
 * enabled and not hidden, and works on that control's own elements, while Enable, Disable and
 * SetHidden pass themselves on to the child controls. Tags on the elements decide, each time one
 * is shown or hidden, whether its alpha is touched.
 */
#include "ui/framework/ViewControl.h"

#include "core/Rules.h"
#include "engine/render/Text.h"
#include "engine/scene/Collider.h"
#include "presentation/SoundManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

namespace {

constexpr std::string_view ColliderID = "_Collider";
constexpr std::string_view HighlightArrowID = "_highlightarrow";

// Tells a control when the mouse enters and leaves its collider.
class ColliderManager : public engine::Component {
public:
    static constexpr bool Passive = true;

    // The control is held by reference, so it has to outlive the collider object that carries this
    // component.
    explicit ColliderManager(ViewControl& control) : control_(control) {}

    void OnMouseEnter() override { Run(control_.OnColliderMouseEnter); }
    void OnMouseExit() override { Run(control_.OnColliderMouseExit); }

private:
    void Run(engine::Action action) const {
        if (action && !control_.Elements.empty()) action();
    }

    ViewControl& control_;
};

void ShowObject(engine::Object object) {
    // This comes before the Drawable test, so that an object with nothing to draw can still be
    // touched again.
    object.SetCollidable(true);
    if (!object.Get<engine::Drawable>()) return;
    if (object.Tag() != NoTweenSeriousTag) {
        ViewControl::SetAlpha(object, 1);
        if (auto* text = object.Get<engine::Text>()) text->Outlined = text->Shadowed = true;
    }
    object.SetDrawn(true);
    object.SetActive(true);
    object.SetLayer(engine::DefaultLayer);
}

// Pictures are hidden by their alpha alone, so that one exempt from fading can go on with a fade of its own.
void HideObject(engine::Object object) {
    object.SetCollidable(false);
    if (!object.Get<engine::Drawable>()) return;
    if (object.Tag() != NoTweenSeriousTag) ViewControl::SetAlpha(object, 0);
    if (object.Get<engine::Text>()) object.SetDrawn(false);
    // A picture at alpha 0 is still drawn, so it is moved to the unpickable layer too. ShowObject
    // sets DefaultLayer, not the layer that the object had before.
    object.SetLayer(engine::UnpickableLayer);
}

// Goes one level down: grandchildren of an element are not visited.
void ForElementsAndTheirChildren(const ViewControl& control, void (*visit)(engine::Object)) {
    for (const auto& [id, element] : control.Elements) {
        if (!element) continue;
        visit(element);
        for (const engine::Object child : element.Children()) visit(child);
    }
}

}  // namespace

void ViewControl::Enable() {
    bEnabled = true;
    // Children are enabled before this control shows itself, so OnShow and OnEnabled find them
    // ready. OnEnabled is skipped while the control is hidden.
    ForEachChild([](ViewControl& child) { child.Enable(); });
    if (hidden_) {
        Hide();
    } else {
        Show();
        OnEnabled();
    }
}

void ViewControl::Disable() {
    // OnDisable runs while bEnabled is still true and the after list is still filled; both are
    // cleared by the time OnHide runs.
    OnDisable();
    afterList_.clear();
    bEnabled = false;
    ForEachChild([](ViewControl& child) { child.Disable(); });
    Hide();
}

void ViewControl::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    if (bEnabled) hidden ? Hide() : Show();
    OnHiddenChanged();
    // Children take over this value, so a child that was hidden by itself is shown again when its
    // parent is.
    ForEachChild([&](ViewControl& child) { child.SetHidden(hidden); });
}

void ViewControl::SetTouchable(bool touchable) {
    // The request is not stored: the next Show makes the elements collidable again. Asking for
    // touch on a hidden or disabled control turns it off instead.
    const bool collidable = touchable && bEnabled && !hidden_;
    for (const auto& [id, element] : Elements) {
        if (!element) continue;
        element.SetCollidable(collidable);
        for (const engine::Object child : element.Children()) child.SetCollidable(collidable);
    }
    ForEachChild([&](ViewControl& child) { child.SetTouchable(touchable); });
}

void ViewControl::Show() {
    ForElementsAndTheirChildren(*this, ShowObject);
    OnShow();
}

// One element that fails does not keep the others on show.
void ViewControl::Hide() {
    OnBeforeHide();
    for (const auto& [id, element] : Elements) {
        if (!element) continue;
        try {
            HideObject(element);
            for (const engine::Object child : element.Children()) HideObject(child);
        } catch (const std::exception& error) {
            Log::Error("Element: {} {}", element.Name(), error.what());
        }
    }
    OnHide();
}

void ViewControl::SetAlpha(engine::Object object, float alpha) {
    auto* drawable = object ? object.Get<engine::Drawable>() : nullptr;
    if (!drawable) return;
    drawable->SetColor(drawable->GetColor().WithAlpha(alpha));
    // What lies behind the letters fades faster, so that it does not show through them. The shadow takes the
    // outline's colour, as the two are drawn as one rim.
    auto* text = object.Get<engine::Text>();
    if (!text || object.Tag() == NoTweenSeriousTag) return;
    // At alpha 0.5 the letters are half opaque and the rim 0.25; at 0 and 1 the two agree.
    text->OutlineColor = text->ShadowColor = text->OutlineColor.WithAlpha(alpha * alpha);
}

void ViewControl::SetNoTween() {
    for (const auto& [id, element] : Elements) {
        // The stronger tag is kept, since replacing it would let ShowObject and HideObject change
        // the element's alpha.
        if (element && element.Tag() != NoTweenSeriousTag) element.SetTag(NoTweenTag);
    }
    ForEachChild([](ViewControl& child) { child.SetNoTween(); });
}

void ViewControl::SetNoTweenSerious() {
    for (const auto& [id, element] : Elements) {
        if (element) element.SetTag(NoTweenSeriousTag);
    }
    ForEachChild([](ViewControl& child) { child.SetNoTweenSerious(); });
}

void ViewControl::AddCollider(float width, float height, std::string_view command, engine::Action onEnter,
                              engine::Action onExit) {
    if (!Elements.Contains(ColliderID)) {
        // Touch handling reads the command from the name of the object that was hit, so the
        // collider is created under it. A later call with another command or other actions changes
        // neither; it only resizes and enables.
        const engine::Object collider = engine::Object::Create(command);
        collider.Add<engine::Collider>();
        collider.Add<ColliderManager>(*this);
        collider.SetPosition(position_);
        AddElement(ColliderID, collider, bEnabled && !hidden_);
        if (onEnter) OnColliderMouseEnter = std::move(onEnter);
        if (onExit) OnColliderMouseExit = std::move(onExit);
    }
    ResizeCollider(width, height);
    EnableCollider(true);
}

void ViewControl::ResizeCollider(float width, float height) {
    if (const engine::Object collider = Elements.Get(ColliderID)) {
        collider.Require<engine::Collider>().SetBox({width, height});
    }
}

void ViewControl::EnableCollider(bool enable) {
    if (const engine::Object collider = Elements.Get(ColliderID)) collider.SetActive(enable);
}

void ViewControl::Highlight(bool enable, bool doSounds) {
    if (enable && doSounds) SoundManager::PlaySound("blip_click");
    if (Rules::IsLargeFormFactor()) {
        if (!HasChild(HighlightArrowID)) {
            // Worked out once, when the arrow is first needed: with a Width of 200 and a zero
            // HighlightOffset it is (-100, 0, -20). A later EnableArrow changes the image but does
            // not move an arrow that exists.
            const Vector3 offset = HighlightOffset - Vector3(Width / 2, 0, 20);
            Add<ViewImage>(HighlightArrowID, HighlightArrowImage, MidCenter, offset, 0.5f).Enable();
        }
        ViewImage& arrow = Child<ViewImage>(HighlightArrowID);
        arrow.SetImage(enable ? HighlightArrowImage : BlankSprite);
        if (enable && HighlightHFlip && !arrow.Sprite().IsFlippedHorizontally()) arrow.Sprite().FlipHorizontally();
    }
    InternalLayout();
}

void ViewControl::EnableArrow(Vector3 offset) {
    HighlightOffset = offset;
    HighlightArrowImage = SelectArrowSprite;
}

void ViewControl::AddControllerHotkey(std::string_view action) {
    const std::string glyph = InputManager::GetControllerSpriteForInput(action);
    if (!glyph.empty()) Add<ViewImage>("_InputHotkey", glyph, MidCenter, Vector3(30, 30, -1), 0.65f);
}

}  // namespace QuillonAdventures
