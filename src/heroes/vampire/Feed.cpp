/*
 * Kills one random neighbour that is no boss and turns the kill into health. OnActivated picks the
 * victim, shows the blood, sets the victim's health to zero, fires the weapon trigger, ends the
 * turn and heals the hero last. The ability's level decides only the size of the heal.
 */
#include "core/Rules.h"
#include "dungeon/run/Combat.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/vampire/ClassVampire.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr float FirstFeedShare = 0.4f;

AbilitySheet FeedSheet() {
    const std::string some = "Kills a random, adjacent, non-boss enemy and heals you 40% of your max HP.";
    return {.Name = "Feeeeeeed!",
            .Command = "ScreamingDeath",
            .ID = "UA_V_SD",
            .Sprite = "FarmerAbilityAtlas,icon_skill_bite_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 3,
            .bUltimate = true,
            .LevelLines = {"Kill a random, adjacent, non-boss enemy and heal 40% of your max HP.", "Heal to full."},
            .LevelTexts = {some, some + "\n\nNext level: Heals you to full.",
                           "Kills a random, adjacent, non-boss enemy and heals you to full."}};
}

void ShowFeeding(Actor& victim) {
    // The splatters are staggered, and the later ones get a random sideways offset so that they
    // don't all land on one spot.
    ViewEffects::Bloodsplatter(victim);
    ViewEffects::Bloodsplatter(victim);
    victim.PlayOneoffOverlayAnimation("spells/vampire_feed", 0, {0, 0, -24});
    victim.PlayOneoffOverlayAnimation("spells/blood_splatter", 0, {0, 0, 12});
    victim.PlayOneoffOverlayAnimation("spells/blood_splatter", 0.1f, {Rules::Random(-4, 4), 0, 12});
    victim.PlayOneoffOverlayAnimation("spells/blood_splatter", 0.2f, {Rules::Random(-4, 4), 0, -12});
    victim.PlayOneoffOverlayAnimation("spells/blood_splatter", 0.3f, {Rules::Random(-4, 4), 0, -12});
}

}  // namespace

ClassVampireAbilityDecapitate::ClassVampireAbilityDecapitate() : BaseActivatedAbility(FeedSheet()) {}

bool ClassVampireAbilityDecapitate::OnActivated() {
    Actor* victim = Hero::Here().GetRandomAdjacentNonBossEnemy(1);
    // Without a victim it gives up here, before anything is shown, killed or healed and with the
    // turn still running.
    if (!victim) return false;

    // Taken before the kill, while the victim is sure to have a place on the map.
    const std::string direction = Hero::DirectionTo(*victim);
    ShowFeeding(*victim);
    victim->GetPart<Combat>()->SetHealth(0);
    WeaponTrigger::Toward(direction);

    Player().PlaySpriterAnimation("dararazoz/vampire_attack");
    Player().PlaySound("splat");
    Hero::EndTurn();
    const int maxHealth = Hero::Vitals().MaxHealth_;
    // The cast drops the fraction: at level 1 a maximum of 33 gives 13.2, so 13 points. From level
    // 2 the heal is the whole maximum.
    Hero::Heal(Level < 2 ? static_cast<int>(static_cast<float>(maxHealth) * FirstFeedShare) : maxHealth);
    return true;
}

}  // namespace QuillonAdventures
