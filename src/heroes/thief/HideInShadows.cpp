/*
 * Switches the hero's Hidden effect on or off. Using the ability while hidden takes the effect
 * away, and otherwise it is applied for a time set by the level and the cloak. The two static
 * helpers hold those numbers, so that Juke can hide the hero by the same rules without owning this
 * ability.
 */
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Log.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/thief/ClassThief.h"

namespace QuillonAdventures {

namespace {

AbilitySheet HideInShadowsSheet() {
    const std::string fiveTurns = "Grants invisibility for 5 turns. Attacking reveals you.";
    const std::string tenTurns = "Grants invisibility for 10 turns. Attacking reveals you.";
    const std::string freeAttack = "While invisible, your first attack does not cost a turn.";
    return {.Name = "Hide in Shadows",
            .Command = "ThiefHideInShadows",
            .ID = "UA_T_Hid",
            .Sprite = "FarmerAbilityAtlas,icon_skill_hideinshadows_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 1,
            .LevelLines = {"Go invisible for 5 turns. Attacking reveals you.", "Go invisible for 10 turns.",
                           "While invisible, your first attack doesn’t cost a turn."},
            .LevelTexts = {fiveTurns, WithNextLevel(fiveTurns, "Duration increased to 10 turns."),
                           WithNextLevel(tenTurns, freeAttack), tenTurns + " " + freeAttack}};
}

}  // namespace

ClassThiefAbilityHideInShadows::ClassThiefAbilityHideInShadows() : BaseActivatedAbility(HideInShadowsSheet()) {}

// Levels 2 to 5 give 10 turns, and any other level, 0 included, gives 5.
int ClassThiefAbilityHideInShadows::GetDuration(int level) { return level >= 2 && level <= 5 ? 10 : 5; }

int ClassThiefAbilityHideInShadows::WithCloak(int turns) {
    return Hero::Wears("ArmormodBlackCloak") ? turns * 2 : turns;
}

bool ClassThiefAbilityHideInShadows::OnActivated() {
    Log::Info("Hiding");
    if (Player().HasEffect<Hidden>()) {
        Player().RemoveEffect("Hidden");
        // Returns false as Backstab does when it finds no victim, although here an effect was
        // removed.
        return false;
    }
    Flourish::Poof(Player());
    // The cloak doubles what the level gives: 5 turns become 10 at level 1, and 10 become 20 at
    // level 2.
    Player().ApplyEffect<Hidden>(WithCloak(GetDuration(Level)));
    return true;
}

// Stepping out of the shadows needs no stamina.
void ClassThiefAbilityHideInShadows::OnActivatedNotEnoughStamina() {
    Log::Info("Hiding");
    Player().RemoveEffect("Hidden");
}

}  // namespace QuillonAdventures
