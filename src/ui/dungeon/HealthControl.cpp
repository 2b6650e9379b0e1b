/*
 * Draws the hero's health as a bar of liquid with a number over it. Each Update compares the
 * hero's Combat values with the last ones seen; a change rewrites the number, sets a new target
 * level and starts the slosh. The shown level then moves towards the target through SetBar, and
 * Slosh animates the moving end while the bar is less than full. Create must have added the images
 * first, since the other methods look them up by name.
 */
#include "ui/dungeon/HealthControl.h"

#include <cmath>

#include "core/Actor.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/base/Time.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr Vector3 LiquidStart{5.5f, -15, -5};
constexpr float LiquidCapWidth = 19, LiquidMiddleWidth = 210;

// These two belong together: 134 ms lies just past the third limit in the table below, where
// SloshFrameAt gives frame 4.
constexpr int RestingFrame = 4;
constexpr float RestingTime = 134, SloshCycle = 700;

// The limits are inclusive and ascending, and the first one that reaches the time wins: 100 ms
// gives frame 3 and 300 ms gives 7. Times after 635, up to the end of the 700 ms cycle, fall
// through to frame 2, which leads back to 1.
int SloshFrameAt(float milliseconds) {
    constexpr struct {
        float Until;
        int Frame;
    } Cycle[] = {{39, 1},  {86, 2},  {133, 3}, {182, 4}, {247, 5}, {296, 6},
                 {363, 7}, {406, 6}, {517, 5}, {583, 4}, {635, 3}};
    for (const auto& [until, frame] : Cycle) {
        if (milliseconds <= until) return frame;
    }
    return 2;
}

}  // namespace

HealthControl::HealthControl(ViewControlAnchor anchor, Vector3 offset) : ViewControl(anchor, offset) {
    Width = 257;
    Height = 51;
}

void HealthControl::Create() {
    // A placeholder: lastHealth_ starts at -1, so the first Update that finds a hero with real
    // values replaces it.
    Add<ViewLabel>("HealthReadout", "10/10", Smaller, MidCenter, Vector3(6, -3.5f, -20));
    const float endWidth = Add<ViewImage>("HealthLeft", "AdventureUIAtlas1,health_bar_bg_end", TopLeft).Width;
    Add<ViewImage>("HealthRight", "AdventureUIAtlas1,health_bar_bg_end", TopRight).Sprite().FlipHorizontally();
    auto& middle = Add<ViewImage>("HealthMiddle", "AdventureUIAtlas1,health_bar_bg_middle", TopCenter);
    middle.SetSize(Width - 2 * endWidth, middle.Height);

    Add<ViewImage>("BarLeft", "AdventureUIAtlas1,health_bar_end", TopLeft, LiquidStart);
    Add<ViewImage>("BarMid", "AdventureUIAtlas1,health_bar_middle", TopLeft,
                   LiquidStart + Vector3(LiquidCapWidth, 0, 0));
    Add<ViewImage>("BarRight", "AdventureUIAtlas1,health_bar_moving_end", TopLeft, LiquidStart);
    Add<ViewImage>("Heart", "AdventureUIAtlas1,Heart", TopLeft, Vector3(-8, -7, -10), 1.15f);
    SetBar(1);
}

void HealthControl::SetBar(float share) {
    // Cut to whole units. A share of 0.5 gives a middle of 105, and the end piece then sits at 5.5
    // + 19 + 105 = 129.5, right behind it.
    const float width = std::trunc(LiquidMiddleWidth * share);
    auto& middle = Child<ViewImage>("BarMid");
    middle.SetSize(width, middle.Height);
    auto& end = Child<ViewImage>("BarRight");
    // The exact comparison with 1 works because Update clamps to the target itself, so a refilled
    // bar arrives at exactly 1.
    end.SetImageNoSize(share == 1 ? "AdventureUIAtlas1,health_bar_end_right"
                                  : "AdventureUIAtlas1,health_bar_moving_end");
    end.Offset.x = middle.Offset.x + width;
    InternalLayout();
}

void HealthControl::Update() {
    const Actor* hero = AdventureController::Player();
    if (!hero) return;
    const Combat& combat = *hero->GetPart<Combat>();
    if (combat.Health() != lastHealth_ || combat.MaxHealth_ != lastMaxHealth_) {
        lastHealth_ = combat.Health();
        lastMaxHealth_ = combat.MaxHealth_;
        Child<ViewLabel>("HealthReadout").SetText(fmt::format("{}/{}", std::max(lastHealth_, 0), lastMaxHealth_));
        // The divisor is at least 1, so a maximum of zero cannot divide by zero, and health below
        // zero gives an empty bar. 15 of 20 gives 0.75.
        targetPercent_ = engine::Clamp01(static_cast<float>(lastHealth_) / std::max(lastMaxHealth_, 1));
        barSlosh_ = 1;
    }
    if (currentPercent_ != targetPercent_) {
        const float step = engine::Time::Delta();
        // Moves at most one full bar a second, up or down: with a 0.02 s frame, 1 goes to 0.98.
        // Clamping the target into that reach lands on it exactly, which ends the movement.
        currentPercent_ = std::clamp(targetPercent_, currentPercent_ - step, currentPercent_ + step);
        SetBar(currentPercent_);
    }
    // Comes after SetBar, because both set the image of "BarRight" and the slosh frame has to win.
    // A full bar keeps its fixed end.
    if (barSlosh_ > 0 && currentPercent_ < 1) Slosh();
}

// The liquid slows, and stops the next time that it passes level.
void HealthControl::Slosh() {
    constexpr float Damping = 0.75f, NearlyStill = 0.05f;
    // The cycle runs slower as the slosh weakens: at strength 0.5, a 20 ms frame advances it by 10
    // ms.
    sloshTime_ = std::fmod(sloshTime_ + engine::Time::Delta() * 1000 * barSlosh_, SloshCycle);
    barSlosh_ -= Damping * engine::Time::Delta();
    // Strength falls from 1 to 0 in about 1.3 seconds. In the last 0.05 it stops as soon as the
    // level frame comes round, which avoids a visible jump; reaching zero stops it in any case.
    if (barSlosh_ <= 0 || (barSlosh_ <= NearlyStill && SloshFrameAt(sloshTime_) == RestingFrame)) {
        barSlosh_ = 0;
        sloshTime_ = RestingTime;
    }
    Child<ViewImage>("BarRight")
        .SetImageNoSize(fmt::format("AdventureUIAtlas1,health_bar_animation_{}", SloshFrameAt(sloshTime_)));
}

}  // namespace QuillonAdventures
