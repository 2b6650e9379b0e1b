/*
 * Hurts everyone on the adjacent cells and heals the hero by the same amount for each of them.
 * OnActivated lists the victims once and uses that list throughout: for the weapon triggers, for
 * the draining and for the bloodletter's odds. The turn ends only if there was somebody to drain.
 */
#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/vampire/ClassVampire.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr float DrainSeconds = 0.5f;
constexpr int BloodletterChancePerVictim = 10;

AbilitySheet DrainLifeSheet() {
    const auto drains = [](int hp) { return fmt::format("Drain {} hp from each enemy adjacent to you (8 way).", hp); };
    return {.Name = "Drain Life",
            .Command = "VampireDrainLife",
            .ID = "UA_V_DL",
            .Sprite = "FarmerAbilityAtlas,icon_skill_lifedrain_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 1,
            .LevelLines = {"Drain 2 HP from each enemy within 1 space of you.",
                           "Drain 3 HP from each enemy within 1 space of you.",
                           "Drain 4 HP from each enemy within 1 space of you."},
            .LevelTexts = {drains(2), WithNextLevel(drains(2), "Drain 4 hp."), WithNextLevel(drains(4), "Drain 6 hp."),
                           drains(6)}};
}

void DrainHealthOf(Actor& victim, int amount) {
    // The effects that need the victim and its cell come before Hurt, which may kill it.
    Flourish::DrawLifeFrom(*victim.CurrentCell(), Flourish::BloodRed);
    victim.PlayOneoffOverlayAnimation("spells/blood_drain", 0, {0, 0, -24});
    Hurt(victim, amount);
    // Heals by the full amount asked for, even if the victim had less health left.
    Hero::Heal(amount);
    Hero::Self().PlaySound("slurp");
}

}  // namespace

ClassVampireAbilityDrainLife::ClassVampireAbilityDrainLife() : BaseActivatedAbility(DrainLifeSheet()) {}

bool ClassVampireAbilityDrainLife::OnActivated() {
    const ActorList victims = OthersIn(Hero::Here().GetAllAdjacentCells());
    WeaponTrigger::GenericOnOneOf(victims);

    for (Actor* victim : victims) {
        // Taken before the drain, while the victim is sure to be in its place, for the freezing
        // trigger below.
        const std::string direction = Hero::DirectionTo(*victim);
        // Each victim loses one more than the level: at level 1, three neighbours lose 2 each and
        // the hero is healed by 2 three times.
        DrainHealthOf(*victim, Level + 1);
        WeaponTrigger::All({.Target = victim});
        // Held to the first victim, so this trigger runs once for each use of the ability.
        if (victim == victims.front()) WeaponTrigger::Freezing({.Target = victim, .Direction = direction});
    }
    // Ten percent for each victim, so three give 30. With nobody adjacent the chance is 0, which
    // is why this can stand before the test for an empty list.
    if (Hero::Wears("WeaponmodBloodletter") &&
        Rules::Chance(BloodletterChancePerVictim * static_cast<int>(victims.size()))) {
        ViewEffects::Bloodsplatter(Player());
        Flourish::SendToHero(Hero::Here(), "BaseItemAtlas1,RedPotion", "CollectLog", "Consumable:HealthPotion");
    }
    if (victims.empty()) return true;

    Hero::EndTurn();
    // The lambda captures nothing, so it keeps no pointer to this ability and looks up the hero
    // when it runs, half a second later.
    Player().After(DrainSeconds, [] { Player().PlaySpriterAnimation("dararazoz/vampire_blood_drain"); });
    WeaponTrigger::Flaming({.Direction = WeaponTrigger::AnyDirection});
    return true;
}

}  // namespace QuillonAdventures
