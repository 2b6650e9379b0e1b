/*
 * Lays fire and frost traps under the hero and writes their texts. Both abilities go through
 * LayTrapUnderfoot, which allows one trap of a kind on a cell and decides whether the turn ends.
 * After that they differ: a higher level lets a fire trap burst more often, while frost traps grow
 * in number.
 */
#include <array>

#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/placed/PumpkinBomb.h"
#include "heroes/thief/ClassThief.h"
#include "heroes/thief/SpareThiefAbilities.h"

namespace QuillonAdventures {

namespace {

std::vector<std::string> TrapLevelTexts(std::string_view element, std::string_view effect) {
    const auto one = fmt::format("Plants a {} trap that explodes when an enemy steps on it. {}", element, effect);
    // Both texts share one pattern, and only the count changes the wording. The lambda below
    // captures by reference, which holds because it is called only before this function returns.
    const auto several = [&](int count) {
        return fmt::format("Plants {} {} traps that explode when an enemy steps on them. {}", count, element, effect);
    };
    const std::string another = "Lays an additional mine..";
    return {one, WithNextLevel(one, another), WithNextLevel(several(2), another), several(3)};
}

AbilitySheet FireTrapSheet() {
    return {.Name = "Fire Trap",
            .Command = "FireTrap",
            .ID = "UA_T_FiT",
            .Sprite = "FarmerAbilityAtlas,icon_skill_firetrap_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 1,
            .LevelLines = {"Plant a trap that explodes when an enemy steps on it.",
                           "Your traps can be triggered twice.", "Your traps can be triggered three times."},
            .LevelTexts = TrapLevelTexts("fire", "Deals damage in a line in each direction.")};
}

AbilitySheet FrostTrapSheet() {
    return {.Name = "Frost Trap",
            .Command = "FrostTrap",
            .ID = "UA_T_FrT",
            .Sprite = "FarmerAbilityAtlas,icon_skill_coneofcold",
            .StaminaCost = 1,
            .LevelTexts = TrapLevelTexts("frost", "Deals damage and freezes in a 3x3 area.")};
}

// Null when one is there already. A hidden hero lays it without losing the turn.
Actor* LayTrapUnderfoot(std::string_view blueprint) {
    // The check goes by blueprint, so a second fire trap is refused where one lies, but a frost
    // trap can still join it.
    Actor* trap = Hero::Here().HasActor(blueprint) ? nullptr : Hero::Here().AddActor(blueprint);
    if (!trap) return nullptr;
    Hero::Self().PlaySound("PlaceTrap");
    if (!Hero::Self().HasEffect<Hidden>()) Hero::EndTurn();
    return trap;
}

}  // namespace

ClassThiefAbilityFireTrap::ClassThiefAbilityFireTrap() : BaseActivatedAbility(FireTrapSheet()) {}

bool ClassThiefAbilityFireTrap::OnActivated() {
    Actor* trap = LayTrapUnderfoot("FireTrap");
    if (!trap) return false;
    // Replaces the part's default of one use: a trap laid at level 3 bursts three times, and keeps
    // that count even if the hero's level changes later.
    if (auto* bomb = trap->GetPart<PumpkinBomb>()) bomb->Uses = Level;
    return true;
}

ClassThiefAbilityFrostTrap::ClassThiefAbilityFrostTrap() : BaseActivatedAbility(FrostTrapSheet()) {}

bool ClassThiefAbilityFrostTrap::OnActivated() {
    if (!LayTrapUnderfoot("FrostTrap")) return false;
    // Traps besides the one underfoot, indexed by level: none at level 1, one at level 2, two at
    // level 3.
    int extra = AtLevel(std::array{0, 0, 1, 2});
    for (const std::string& direction : Rules::GetRandomCardinalDirections()) {
        Cell* cell = Hero::Neighbor(direction);
        // A missing or occupied neighbour uses up no extra trap, and the next direction is tried.
        // With fewer free sides than extras the rest are dropped: at level 3 with one free side,
        // two traps are laid in all.
        if (extra > 0 && cell && IsFreeCell(*cell)) {
            cell->AddActor("FrostTrap");
            --extra;
        }
    }
    return true;
}

}  // namespace QuillonAdventures
