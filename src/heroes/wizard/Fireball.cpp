/*
 * Sends a blast along a band of cells as soon as a direction is given. The weapon decides between
 * fire and frost once, before anything is drawn, and that choice governs the sound, the ground
 * effect and the treatment of each victim. The turn ends and stamina is paid after the strikes,
 * and the selection then goes back to melee.
 */
#include <array>

#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/wizard/ClassWizard.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

namespace {

constexpr int FireballLength = 7;
constexpr int FrostballTurns = 2;

AbilitySheet FireballSheet() {
    const std::string fire = "Shoots a big fireball in a chosen direction. Deals 1.5x weapon damage.";
    const std::string frost = "Shoots a frostball instead. Deals 1.5x weapon damage and freezes enemies for 2 turns.";
    return {.Name = "Fireball",
            .ID = "UA_WZ_FI",
            .Sprite = "FarmerAbilityAtlas,icon_skill_fireball_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .StaminaCost = 3,
            .DamageMultiplier = 1.5f,
            .bUltimate = true,
            .LevelLines = {"Shoot a big fireball that deals 1.5x damage.",
                           "Shoot a gigantic fireball that deals 1.5x damage. "},
            .LevelTexts = {fire, WithNextLevel(fire, frost), frost}};
}

// How far the blast reaches to either side at each step. A gigantic one billows, up to twice a step.
std::array<int, FireballLength> RollFireballReaches(bool gigantic) {
    std::array<int, FireballLength> reaches{};
    for (int& reach : reaches) {
        reach = 1;
        // The second billow is rolled only if the first came up. A reach stays 1 half the time,
        // becomes 2 or 3 after one billow, and 3 to 5 after two. A blast that is not gigantic
        // keeps 1 at all seven steps.
        for (int billows = 0; gigantic && billows < 2 && Rules::Chance(50); ++billows) reach += Rules::Random(1, 2);
    }
    return reaches;
}

}  // namespace

ClassWizardFireball::ClassWizardFireball() : BaseActivatedDirectionalAbility(FireballSheet()) {}

bool ClassWizardFireball::OnBeforeMove(const std::string& direction) {
    // Without enough stamina nothing is drawn, struck or spent.
    if (!CanAfford()) return false;
    const bool frost = Rules::HasFreezingWeaponEquipped();
    SoundManager::PlaySound(frost ? "Crystal1" : "Blast1");

    const CellList blast = BandFrom(Hero::Here(), direction, RollFireballReaches(Level >= 2));
    // Victims are gathered over the whole band before the first is struck, so a death or a push
    // cannot disturb the walk through the cells.
    ActorList victims;
    for (std::size_t i = 0; i < blast.size(); ++i) {
        if (frost) {
            Flourish::GroundIce(*blast[i], RippleDelay(i));
        } else {
            blast[i]->Flames(RippleDelay(i));
        }
        CollectOther(*blast[i], victims);
    }
    for (Actor* victim : victims) Scorch(*victim, frost);

    Player().PlaySpriterAnimation("dararazoz/staff_attack");
    Hero::EndTurn();
    PayStamina();
    Hero::SelectMelee();
    return false;
}

void ClassWizardFireball::Scorch(Actor& victim, bool frost) {
    WeaponTrigger::Generic({.Cell = victim.CurrentCell(), .Direction = Rules::GetRandomDirection()});
    WeaponTrigger::Flaming({.Cell = victim.CurrentCell(), .Direction = Rules::GetRandomDirection()});
    WeaponTrigger::Freezing({.Target = &victim, .Direction = Rules::GetRandomDirection()});
    Hero::Strike(victim, this, "Fire", frost ? Rules::Random(1, 2) : 0);
    // A victim that the strike has killed is not frozen.
    if (frost && !victim.Dead) victim.ApplyEffect<Frozen>(FrostballTurns);
}

}  // namespace QuillonAdventures
