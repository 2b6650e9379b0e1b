/*
 * Heals the hero to full and, from level 2 on, first raises the maximum health by 30.
 */
#include "dungeon/run/Combat.h"
#include "heroes/common/Hero.h"
#include "heroes/farmer/ClassFarmer.h"

namespace QuillonAdventures {

namespace {

constexpr int CornucopiaBonusHealth = 30;

AbilitySheet CornucopiaSheet() {
    return {.Name = "Cornucopia",
            .ID = "UA_F_Cor",
            .Sprite = "FarmerAbilityAtlas,icon_skill_horn_of_plenty_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 3,
            .bUltimate = true,
            .LevelLines = {"Heal to full HP.", "Heal to full HP and gain 30 bonus HP."},
            .LevelTexts = {"Heal to full HP", WithNextLevel("Heal to full HP..", "30 bonus hp."),
                           "Heal to full HP and gain 30 bonus HP.", "Heals you to full hp."}};
}

}  // namespace

ClassFarmerCornucopia::ClassFarmerCornucopia() : BaseActivatedAbility(CornucopiaSheet()) {}

bool ClassFarmerCornucopia::OnActivated() {
    // The flag lives as long as this ability object, so a maximum of 100 becomes 130 at the first
    // use from level 2 on and stays there at later uses.
    if (Level > 1 && !bAddedExtra_) {
        bAddedExtra_ = true;
        Hero::Vitals().MaxHealth_ += CornucopiaBonusHealth;
    }
    // Healing follows the raise so that the 30 new points are filled too.
    Hero::HealFully();
    Player().PlaySound("WindChimes1");
    Player().PlaySpriterAnimation("dararazoz/farmer_cornucopia");
    return true;
}

}  // namespace QuillonAdventures
