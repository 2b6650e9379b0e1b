#include "ui/framework/ViewPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "ui/framework/controls/ButtonControl.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

namespace {

constexpr float PullBeyondEnd = 0.15f;
constexpr float ScrollPerWheelUnit = -6;
constexpr float WheelUnitsPerArrowPress = 32;

constexpr float ScrollArrowSize = 30;
constexpr float ScrollTabHeight = 60;

}  // namespace

void ViewPanel::BeginScroll(Vector2 fingerPos) {
    BeingScrolled = true;
    bSkipSnap = false;
    for (const engine::Object hit : engine::Pick(engine::Camera::Interface().ScreenToWorld(fingerPos))) {
        if (hit.Name() == ViewPanelScrollbar::TabName) ScrollbarDrag = true;
    }
}

void ViewPanel::Scroll(float x, float y, bool oneTime) {
    RecordStart();
    EndAtLowestRow();
    if (BeingScrolled) {
        XVelocity = 2 * x;
        YVelocity = 2 * y;
    }
    if (ScrollbarDrag) y *= Scrollbar ? -Scrollbar->GetRatio() : -1;
    switch (Scrolling) {
        case ViewPanelScrolling::Neither: return;
        case ViewPanelScrolling::Vertical: Offset.y += Resisted(y, Offset.y, StartY()); break;
        case ViewPanelScrolling::Horizontal: Offset.x += Resisted(x, Offset.x, StartX()); break;
        case ViewPanelScrolling::Both: Offset += Vector3(x, y, 0); break;
    }
    if (oneTime) Offset.y = WithinRange(Offset.y, StartY());
    InternalLayout();
}

void ViewPanel::EndScroll() { BeingScrolled = ScrollbarDrag = false; }

void ViewPanel::ScrollByWheel(float amount) { Scroll(0, ScrollPerWheelUnit * amount, true); }

void ViewPanel::VScrollForce(float y) {
    RecordStart();
    const float limit = StartY() + scrollMax_;
    if (BeingScrolled || Offset.y > limit) return;
    Offset.y = std::min(Offset.y + y, limit);
    bSkipSnap = true;
    InternalLayout();
}

float ViewPanel::GetPercentageScrolled() const {
    const float limit = StartY() + scrollMax_;
    return engine::Clamp01((Offset.y - (StartY() + ScrollMin)) / (limit == 0 ? 1 : limit));
}

void ViewPanel::Clip() {
    if (!ClipChildren) return;
    ForEachChild(
        [&](ViewControl& child) { child.SetHidden(child.Position().y < ClipYMin || child.Position().y > ClipYMax); });
}

namespace {

// A cut that keeps nothing, as no picture lies this far out.
constexpr Rect Nowhere{-1e9f, -1e9f, 0, 0};

void ClipTree(ViewControl& control, const std::optional<Rect>& area) {
    for (const engine::Object element : control.Elements.Values()) {
        if (!element) continue;
        for (engine::Drawable* drawable : element.DrawablesInTree()) drawable->Clip = area;
    }
    control.ForEachChild([&](ViewControl& child) { ClipTree(child, area); });
}

}  // namespace

// Children come and go and change their pictures, so the cut is laid on afresh each time. One that is left out is cut
// away whole rather than hidden, since showing it again would give it the looks of a fresh control.
void ViewPanel::ClipToFrame() {
    std::optional<Rect> area;
    if (FrameMargins) {
        const Rect screen = engine::Camera::Interface().VisibleArea();
        const engine::Border margin = *FrameMargins;
        area = Rect::Between(screen.Min() + Vector2(margin.left, margin.bottom),
                             screen.Max() - Vector2(margin.right, margin.top));
    }
    std::vector<const ViewControl*> leftOut;
    ForEachChild([&](ViewControl& child) {
        const bool out = IsLeftOut(child);
        const bool wasOut = std::ranges::find(leftOut_, &child) != leftOut_.end();
        if (FrameMargins || out || wasOut) ClipTree(child, out ? std::optional(Nowhere) : area);
        if (out) {
            // Every time, as showing the child makes it touchable again.
            child.SetTouchable(false);
            leftOut.push_back(&child);
        } else if (wasOut) {
            child.SetTouchable(true);
        }
    });
    // Made afresh from the children of now, so that a child that has gone is forgotten with it.
    leftOut_ = std::move(leftOut);
}

void ViewPanel::Update() {
    ClipToFrame();
    RecordStart();
    EndAtLowestRow();
    if (bSkipSnap || BeingScrolled) return;
    XVelocity = YVelocity = 0;
    Vector3 rest = Offset;
    if (Scrolling == ViewPanelScrolling::Horizontal || Scrolling == ViewPanelScrolling::Both) {
        const float columns = std::nearbyint((Offset.x - StartX()) / ScrollSnapX);
        rest.x = WithinRange(StartX() + columns * ScrollSnapX, StartX());
    }
    if (Scrolling == ViewPanelScrolling::Vertical || Scrolling == ViewPanelScrolling::Both) {
        rest.y = WithinRange(Offset.y, StartY());
    }
    if (rest == Offset) return;
    Offset = rest;
    InternalLayout();
}

float ViewPanel::FrameFloor() const {
    return engine::Camera::Interface().VisibleArea().Min().y + (FrameMargins ? FrameMargins->bottom : 0);
}

namespace {

// The lowest edge of what is on show of a control, its children's included, which may stand out of its box, as the
// button below a card.
float LowestEdge(ViewControl& control) {
    float lowest = control.Position().y - control.Height / 2;
    control.ForEachChild([&](ViewControl& child) {
        if (child.bEnabled) lowest = std::min(lowest, LowestEdge(child));
    });
    return lowest;
}

}  // namespace

// Rows come and go, grow with their text and move with the screen's shape, so the end is found again from where
// they stand, whenever the list is laid out or moved.
void ViewPanel::EndAtLowestRow() {
    if (!FrameMargins || Scrolling != ViewPanelScrolling::Vertical) return;
    std::optional<float> lowest;
    ForEachChild([&](ViewControl& row) {
        if (row.bEnabled) lowest = std::min(lowest.value_or(row.Position().y), LowestEdge(row));
    });
    if (!lowest) return SetScrollMax(ScrollMin);
    // Where the lowest row stands while the list rests at its start.
    const float resting = *lowest - (Offset.y - StartY());
    SetScrollMax(FrameFloor() - resting);
}

void ViewPanel::OnHiddenChanged() {
    ForEachChild([&](ViewControl& child) { child.SetHidden(bHidden()); });
}

void ViewPanel::RecordStart() {
    if (!start_) start_ = Offset;
}

float ViewPanel::Resisted(float step, float offset, float start) const {
    const bool pullsFurtherOut = step < 0 ? offset < start + ScrollMin : offset > start + scrollMax_;
    return pullsFurtherOut ? step * PullBeyondEnd : step;
}

float ViewPanel::WithinRange(float offset, float start) const {
    return std::min(std::max(offset, start + ScrollMin), start + scrollMax_);
}

ViewPanelScrollbar::ViewPanelScrollbar(ViewPanel& panel, ViewControlAnchor anchor, Vector3 offset, float height)
    : ViewControl(anchor, offset), MyPanel(panel) {
    Width = ScrollArrowSize;
    Height = height;
    panel.Scrollbar = this;
}

float ViewPanelScrollbar::GetRatio() const {
    const float screen = engine::Screen::Height();
    return MyPanel.ScrollMax() / (screen / Height * screen) * 2;
}

void ViewPanelScrollbar::Create() {
    constexpr std::string_view Arrow = "BaseAtlas1,cr_button_scroll_arrow";
    constexpr std::string_view LitArrow = "BaseAtlas1,cr_button_scroll_arrow_highlight";
    Add<ButtonControl>("ScrollTop", Arrow, LitArrow, TopCenter, Vector3(), "Command-ScrollUp");
    Add<ButtonControl>("ScrollBottom", Arrow, LitArrow, BotCenter, Vector3(), "Command-ScrollDown")
        .Sprite()
        .FlipVertically();
    Add<ViewImage>("ScrollBackground", "BaseAtlas1,cr_scroll_bg_tile", MidCenter, Vector3(0, 0, 10))
        .SetSize(Width, Height - 2 * ScrollArrowSize);
    Add<ViewImage>("Pip", "BaseAtlas1,cr_scroll_tab", engine::Anchor::MiddleCenter, MidCenter, Vector3(), false, 1.0f,
                   TabName, true);
}

void ViewPanelScrollbar::Update() {
    const float fraction = MyPanel.GetPercentageScrolled();
    if (fraction == shownFraction_) return;
    shownFraction_ = fraction;
    const float travel = Height - 2 * ScrollArrowSize - ScrollTabHeight;
    (*this)["Pip"].Offset = {0, travel * (0.5f - fraction), 5};
    InternalLayout();
}

bool ViewPanelScrollbar::OnCommand(std::string_view command) {
    if (command != "ScrollUp" && command != "ScrollDown") return false;
    MyPanel.ScrollByWheel(command == "ScrollUp" ? WheelUnitsPerArrowPress : -WheelUnitsPerArrowPress);
    return true;
}

}  // namespace QuillonAdventures
