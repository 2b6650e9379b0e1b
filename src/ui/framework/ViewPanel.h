#pragma once

#include <optional>
#include <vector>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ViewPanelScrollbar;

enum class ViewPanelScrolling { Neither, Vertical, Horizontal, Both };

// A container that can be dragged. Scrolling moves the panel's own offset, within a range about where it first stood.
class ViewPanel : public ViewControl {
public:
    explicit ViewPanel(ViewPanelScrolling scrolling = ViewPanelScrolling::Neither, ViewControlAnchor anchor = MidCenter,
                       Vector3 offset = {})
        : ViewControl(anchor, offset), Scrolling(scrolling) {}

    ViewPanelScrolling Scrolling;
    float ScrollSnapX = 16;
    float ScrollSnapY = 32;  // recorded only: vertical panels do not snap
    float ScrollMin = -250;
    ViewPanelScrollbar* Scrollbar = nullptr;
    bool BeingScrolled = false;
    bool ScrollbarDrag = false;
    bool bSkipSnap = false;
    float XVelocity = 0;  // twice the last step of a drag; recorded only
    float YVelocity = 0;

    // Hides the children whose centres lie outside the band.
    bool ClipChildren = false;
    float ClipYMin = 0;
    float ClipYMax = 0;

    // The edges of the screen that a list does not draw on, so that what scrolls stays within its frame. Whatever
    // the panel holds is cut there, in every frame; none draws all of it. A vertical list in a frame scrolls no
    // further than to where its lowest row shows whole above the frame's lower edge, so its ScrollMax follows what
    // it holds, and one that fits does not scroll.
    std::optional<engine::Border> FrameMargins;

    // Whether a child stands where something covers the list, and is left out there whole instead of being cut
    // across. It is not drawn and takes no touches, but keeps its looks, so that it comes back as it went.
    virtual bool IsLeftOut(const ViewControl& /*child*/) const { return false; }
    // The children that were left out at the last cut.
    const std::vector<const ViewControl*>& LeftOut() const { return leftOut_; }

    float ScrollMax() const { return scrollMax_; }
    void SetScrollMax(float max) { scrollMax_ = std::max(max, ScrollMin); }
    // Where the lowest row of a list in a frame may stand at most, as a y on the screen.
    float FrameFloor() const;

    // The resting offset, recorded at the first update or scroll.
    float StartX() const { return start_.value_or(Offset).x; }
    float StartY() const { return start_.value_or(Offset).y; }

    void BeginScroll(Vector2 fingerPos);
    void Scroll(float x, float y, bool oneTime = false);  // a one-time scroll stays within the vertical range
    void EndScroll();
    void ScrollByWheel(float amount);
    void VScrollForce(float y);
    float GetPercentageScrolled() const;
    void Clip();
    void ClipToFrame();

    void Update() override;
    void AfterLayout() override {
        EndAtLowestRow();
        Clip();
        ClipToFrame();
    }
    void OnHiddenChanged() override;

private:
    void EndAtLowestRow();
    void RecordStart();
    float Resisted(float step, float offset, float start) const;
    float WithinRange(float offset, float start) const;

    float scrollMax_ = 0;
    std::optional<Vector2> start_;
    std::vector<const ViewControl*> leftOut_;
};

// Two arrows and a tab that can be dragged. It answers "ScrollUp" and "ScrollDown" itself when the view does not.
class ViewPanelScrollbar : public ViewControl {
public:
    static constexpr std::string_view TabName = "ScrollTab!";

    ViewPanelScrollbar(ViewPanel& panel, ViewControlAnchor anchor, Vector3 offset, float height);

    ViewPanel& MyPanel;

    float GetRatio() const;  // of the panel's movement to the tab's

    void Create() override;
    // Shown, the tab stands at once where the list is scrolled to, also on a page that gets no frames of its own, such
    // as one built again under a question.
    void OnEnabled() override { Update(); }
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    float shownFraction_ = -1;
};

}  // namespace QuillonAdventures
