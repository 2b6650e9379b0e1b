/*
 * Rolls the hero along a line as soon as a direction is pressed. RollTrack lists the cells, and
 * OnBeforeMove picks the farthest free one, pays, counts the roll, webs creatures if the armour
 * calls for it, and then moves and animates the hero. bRollAgain ties the steps together: it sets
 * the price of the next roll and decides when the ability gives way to melee.
 */
#include <algorithm>
#include <array>

#include "engine/tween/Tween.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "monsters/features/Webbed.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr float RollSeconds = 0.3f;
// Indexed by level: 1, 2 and 3 rolls at levels 1, 2 and 3.
constexpr std::array RollsPerUse{1, 1, 2, 3, 4, 1};
constexpr int StickyRollTurns = 2;

AbilitySheet RollSheet() {
    const std::string rolls = "Rolls in a chosen direction to the nearest wall";
    return {.Name = "Roll",
            .Command = "ArcherRoll",
            .ID = "UA_A_RL",
            .Sprite = "FarmerAbilityAtlas,icon_skill_roll_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .DamageMultiplier = 0,
            .LevelLines = {"Roll in a direction to the nearest wall.", "You may immediately roll second time.",
                           "You may immediately roll a third time."},
            .LevelTexts = {rolls + ".", WithNextLevel(rolls + ".", "You may roll a second time immediately afterward."),
                           WithNextLevel(rolls + ", twice.", "You may roll a third time immediately afterward."),
                           rolls + ", three times."}};
}

// The first cell counts whatever it holds, so a roll vaults a thin wall that the hero stands against.
CellList RollTrack(const std::string& direction) {
    Cell* first = Hero::Neighbor(direction);
    if (!first) return {};
    CellList track = LineFrom(*first, direction, WholeMap, &Cell::IsGround);
    track.insert(track.begin(), first);
    return track;
}

void WebRolledOver(const CellList& track) {
    for (Actor* monster : OthersIn(track)) {
        if (!monster->IsHostile() || monster->Size() > 1) continue;
        // A creature already webbed keeps its web and gets two more turns.
        if (auto* web = monster->GetEffect<Webbed>()) {
            web->Duration += StickyRollTurns;
        } else {
            monster->ApplyEffect<Webbed>(StickyRollTurns);
        }
        ViewEffects::Websplatter(*monster);
        engine::Tween::PunchScale(monster->GetSkeleton().SkeletonRoot(), {1.1f, 1.1f, 1}, 0.35f);
    }
}

void TurnAbout(Skeleton& skeleton) {
    using enum SkeletonAnimationFlipSetting;
    skeleton.SetFlip(skeleton.Flip() == Unflipped ? Flipped : Unflipped);
}

}  // namespace

ClassArcherAbilityRoll::ClassArcherAbilityRoll() : BaseActivatedDirectionalAbility(RollSheet()) {}

// The Wait button is left to whichever ability comes next.
void ClassArcherAbilityRoll::OnDeselected() {
    Player().PlaySpriterTagAnimation("Animation_Idle");
    bRollAgain = 0;
}

bool ClassArcherAbilityRoll::OnBeforeMove(const std::string& direction) {
    if (!IsSelected() || !CanAfford() || !Player().CurrentCell()) return false;
    const CellList track = RollTrack(direction);
    // Searched from the far end: with free, creature, free, creature the hero lands on the third
    // cell. With nothing free the roll is refused unpaid.
    const auto farthest =
        std::find_if(track.rbegin(), track.rend(), [](const Cell* cell) { return IsFreeCell(*cell); });
    if (farthest == track.rend()) return false;
    Cell& landing = **farthest;

    // Must precede the increment, because the cost drops from 1 to 0 as soon as bRollAgain reaches
    // 1.
    PayStamina();
    // Kept in a variable because deselecting resets the counter. At level 2 the first roll
    // compares 1 with 2 and leaves the ability selected; the second compares 2 with 2 and ends it.
    const bool lastRoll = ++bRollAgain >= AtLevel(RollsPerUse);
    if (lastRoll) Hero::SelectMelee();
    if (Hero::Wears("ArmormodSticky")) WebRolledOver(track);

    RunTo(Player(), landing, RollSeconds);
    TurnAbout(Player().GetSkeleton());
    Player().FireEvent("AfterArcherRoll");
    // Started after the switch to melee, whose deselection sets the idle animation and would
    // replace the roll.
    Player().PlaySpriterAnimation(lastRoll ? "dararazoz/archer_roll" : "dararazoz/archer_roll_looping");
    Player().PlaySound("roll");
    return false;
}

}  // namespace QuillonAdventures
