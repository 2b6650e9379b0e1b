/*
 * Shows a text whose control is measured again whenever the text or its scale changes, and builds
 * a clickable label on top of that. Wrapped and plain text both pass through the virtual SetText,
 * which lets the clickable label also resize its collider and move its arrow to the new left edge.
 * The arrow exists only once Create has run, so the code that uses it checks for it first.
 */
#include "ui/framework/controls/ViewLabel.h"

#include "presentation/SoundManager.h"
#include "ui/framework/TextStyle.h"
#include "ui/framework/WordWrap.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

namespace {

constexpr Color PointedAtText{0.99609375f, 0.51953125f, 0.24609375f, 1};
constexpr Color RestingText{0.99609375f, 0.890625f, 0.19921875f, 1};

}  // namespace

ViewLabel::ViewLabel(std::string_view text, ViewLabelSize size, ViewControlAnchor anchor, Vector3 offset,
                     float maxWidth)
    : ViewControl(anchor, offset) {
    AddElement("Text", NewText(size)).SetName(text);
    Font().Anchor = engine::Anchor::MiddleCenter;
    // During construction virtual calls stop at ViewLabel, so the first text of a ViewButtonLabel
    // is set before its collider exists without trying to resize it.
    maxWidth != 0 ? SetWrappedText(text, maxWidth) : ViewLabel::SetText(text);
}

engine::Text& ViewLabel::Font() const { return Element("Text").Require<engine::Text>(); }

void ViewLabel::SetText(std::string_view text) {
    Font().SetText(text);
    TakeTextSize();
}

void ViewLabel::SetWrappedText(std::string_view text, float maxWidth) { SetText(ClipText(text, Font(), maxWidth)); }

ViewLabel& ViewLabel::SetBrown() {
    SetFlatStyle(Font(), BrownText);
    return *this;
}

ViewLabel& ViewLabel::SetDarkBrown() {
    SetFlatStyle(Font(), DarkBrownText);
    return *this;
}

ViewLabel& ViewLabel::SetFontScale(float scale) {
    Element("Text").SetLocalScale({scale, scale, 1});
    TakeTextSize();
    return *this;
}

// A text 120 wide at scale 0.5 makes the control 60 wide.
void ViewLabel::TakeTextSize() {
    const Vector3 scale = Element("Text").LocalScale();
    Width = Font().Width() * scale.x;
    Height = Font().Height() * scale.y;
}

ViewButtonLabel::ViewButtonLabel(std::string_view text, ViewLabelSize size, ViewControlAnchor anchor, Vector3 offset,
                                 std::string_view command, float maxWidth)
    : ViewLabel(text, size, anchor, offset, maxWidth) {
    SelectedCommand = command;
    // Other sizes keep their style's colour until the first highlight change.
    if (size == Menu) Font().SetColor(RestingText);
    AddCollider(
        Width, Height, command, [this] { Highlight(true, true); }, [this] { Highlight(false, true); });
}

void ViewButtonLabel::SetText(std::string_view text) {
    ViewLabel::SetText(text);
    ResizeCollider(Width, Height);
    if (ViewControl* arrow = Controls.Get("arrow")) arrow->Offset = ArrowOffset();
    if (text.empty()) ShowArrow(false);
    // Lays the label out again so that the arrow's new offset takes effect.
    InternalLayout();
}

// The arrow stays in place for good and is hidden by giving it a blank sprite.
void ViewButtonLabel::Create() { Add<ViewImage>("arrow", BlankSprite, MidCenter, ArrowOffset(), 0.5f); }

void ViewButtonLabel::Highlight(bool enable, bool doSounds) {
    if (Text().empty()) {  // there is nothing to point at
        if (enable) ShowArrow(false);
        return;
    }
    if (enable && doSounds) SoundManager::PlaySound("blip_click");
    Font().SetColor(enable ? PointedAtText : RestingText);
    ShowArrow(enable);
    InternalLayout();
}

// Sits 18 units left of the centred text's edge: a label 100 wide puts it at x = -68.
Vector3 ViewButtonLabel::ArrowOffset() const { return {-Width / 2 - 18, -3, 0}; }

void ViewButtonLabel::ShowArrow(bool show) {
    if (HasChild("arrow")) Child<ViewImage>("arrow").SetImage(show ? SelectArrowSprite : BlankSprite);
}

}  // namespace QuillonAdventures
