/*
 * Shows how far the hero is through the current level as a strip of coloured pieces, each with a
 * bright twin whose alpha makes the flash. Create builds the pieces, Layout fits them to the
 * screen, and Update polls the run and moves them only when the share changes. Create has to come
 * first, since placing a piece looks it up by id. percent_ holds the last share asked for, so that
 * Layout can draw the same fill at a new width.
 */
#include "ui/dungeon/XPControl.h"

#include <cmath>

#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr int Quarters = 4;
constexpr float FillCapWidth = 13, FillY = 1.5f;
constexpr float ReachLeft = 193, ReachRight = 28, SeamOverlap = 1;
constexpr std::string_view ShinePrefix = "High";

// The top level returns early too, so no threshold beyond it is asked for. Otherwise, with
// thresholds of 100 and 300, 150 XP gives 50 / 200 = 0.25.
float ExperienceShare(const AdventureController& run) {
    if (run.UpgradePoints > 0 || run.Level >= AdventureController::TopLevel) return 1;
    const float floor = run.XPForLevel(run.Level);
    return engine::Clamp01((run.XP - floor) / (run.XPForLevel(run.Level + 1) - floor));
}

}  // namespace

XPControl::XPControl(float leftMargin, float rightMargin, float backgroundLeftMargin)
    : ViewControl(TopLeft, {leftMargin, 5, 0}),
      LeftMargin_(leftMargin),
      RightMargin_(rightMargin),
      BackgroundLeftMargin_(backgroundLeftMargin) {
    Height = 72;
}

void XPControl::Create() {
    const engine::Object frame =
        Add<ViewImage>("Frame", BlankSprite, MidCenter, Vector3(0, 0, 1)).Element("ButtonFace");
    Add<ViewImage>("Frame2", "AdventureUIAtlas1,xp_bar_border_middle", MidCenter,
                   Vector3(BackgroundLeftMargin_ / 2, 0, 1));

    AddPiece("BarLeft", "AdventureUIAtlas1,xp_bar_fill_orange_end",
             "AdventureUIAtlas1,xp_bar_fill_orange_highlight_end");
    AddPiece("BarRight", "AdventureUIAtlas1,xp_bar_fill_yellow_end",
             "AdventureUIAtlas1,xp_bar_fill_yellow_highlight_end_right");
    for (int quarter = 0; quarter < Quarters; ++quarter) {
        const std::string id = fmt::format("Bar{}", quarter);
        if (quarter % 2 == 0) {
            AddPiece(id, "AdventureUIAtlas1,xp_bar_fill_orange", "AdventureUIAtlas1,xp_bar_fill_orange_highlight");
        } else {
            AddPiece(id, "AdventureUIAtlas1,xp_bar_fill_yellow", "AdventureUIAtlas1,xp_bar_fill_yellow_highlight");
        }
        if (quarter == 0) continue;
        AddElement(fmt::format("Tick{}", quarter),
                   SpriteManager::CreateSprite("AdventureUIAtlas1,xp_bar_vertical_line", engine::Anchor::MiddleCenter))
            .SetParent(frame);
    }
    SetShine(0);
}

// Each piece of the fill has a bright twin in front of it.
void XPControl::AddPiece(const std::string& id, std::string_view sprite, std::string_view highlight) {
    const engine::Object frame = (*this)["Frame"].Element("ButtonFace");
    AddElement(id, SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleLeft)).SetParent(frame);
    // The prefix ties a twin to its piece: PlacePiece builds both ids with it and SetShine finds
    // the twins by it, so no other element here may have an id that begins with it.
    const engine::Object shine = AddElement(std::string(ShinePrefix) + id,
                                            SpriteManager::CreateSprite(highlight, engine::Anchor::MiddleLeft), true);
    shine.SetParent(frame);
    shine.SetTag(NoTweenSeriousTag);
}

void XPControl::PlacePiece(const std::string& id, float x, float width) const {
    for (const auto& [prefix, z] : {std::pair{std::string_view(), -500}, {ShinePrefix, -510}}) {
        const engine::Object piece = Element(std::string(prefix) + id);
        piece.SetLocalPosition({x, FillY, z});
        // Quarters beyond the end of the fill arrive with a negative width and are drawn as
        // nothing.
        piece.Require<engine::Sprite>().SetWidth(std::max(width, 0.0f));
    }
}

void XPControl::Layout() {
    Width = ScreenWidth() - LeftMargin_ - RightMargin_;
    Child<ViewImage>("Frame2").SetSize(Width - BackgroundLeftMargin_ + 2 * SeamOverlap, Height);
    SetBarPercent(percent_);
}

void XPControl::SetBarPercent(float share) {
    constexpr float LeastShown = 0.05f;
    // Stored before a small share is cut to 0; otherwise Update would see a difference in every
    // frame and place all the pieces again.
    percent_ = share;
    if (share <= LeastShown) share = 0;

    const float left = -Width / 2 - ReachLeft, length = Width + ReachLeft + ReachRight, right = left + length;
    // With a Width of 1000 the bar runs from -693 to 528. A share of 0.5 fills it to -82.5:
    // quarter 0 is 292.25 wide, as the cap takes 13 of its 305.25, quarter 1 is whole, and
    // quarters 2 and 3 are empty.
    const float filledTo = std::min(left + length * share, right - FillCapWidth);
    PlacePiece("BarLeft", left, share > 0 ? FillCapWidth : 0);
    PlacePiece("BarRight", right - FillCapWidth, share == 1 ? FillCapWidth : 0);
    for (int quarter = 0; quarter < Quarters; ++quarter) {
        const float mark = left + length * quarter / Quarters;
        const float start = std::max(mark, left + FillCapWidth);
        PlacePiece(fmt::format("Bar{}", quarter), start, std::min(filledTo, mark + length / Quarters) - start);
        if (quarter > 0) Element(fmt::format("Tick{}", quarter)).SetLocalPosition({mark, FillY, -600});
    }
}

void XPControl::Update() {
    const AdventureController& run = *AdventureController::Controller();
    if (const float share = ExperienceShare(run); share != percent_) SetBarPercent(share);
    if (std::exchange(lastXP_, run.XP) != run.XP) Pulse();

    stabPulse_ = std::max(stabPulse_ - engine::Time::Delta(), 0.0f);
    // The remainder runs from 0 to 0.5, so the sine stays in its upper half: 0, 1 at a quarter of
    // a second, and back to 0.
    const float swell = std::sin(2 * engine::Pi * std::fmod(engine::Time::Now(), 0.5));
    // Without the check, Update would light the twins again after Disable has put them out.
    if (bEnabled) SetShine(run.UpgradePoints > 0 ? swell : stabPulse_ / StabSeconds);
}

void XPControl::Disable() {
    SetShine(0);
    ViewControl::Disable();
}

void XPControl::SetShine(float alpha) const {
    for (const auto& [id, element] : Elements) {
        if (id.starts_with(ShinePrefix)) SetAlpha(element, alpha);
    }
}

}  // namespace QuillonAdventures
