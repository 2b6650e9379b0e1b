/*
 * Two abilities that act on the cells around the hero: Scout makes those within its reach visible,
 * and Shinobi strikes whoever stands on them, the hero aside. Neither ends the turn, and both
 * report success even when they find nobody.
 */
#include "heroes/thief/SpareThiefAbilities.h"

#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"

namespace QuillonAdventures {

ClassThiefAbilityScout::ClassThiefAbilityScout()
    : BaseActivatedAbility({.Name = "Scout",
                            .Command = "ThiefScout",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_scout_highlight",
                            .StaminaCost = 1}) {}

void ClassThiefAbilityScout::Scout(Cell* cell) {
    if (cell) cell->SetVisible(true);
}

bool ClassThiefAbilityScout::OnActivated() {
    constexpr int Reach = 6;
    Player().PlaySound("sonar");
    Player().PlaySpriterAnimation("dararazoz/thief_scout");
    for (Cell* cell : Hero::Here().GetAdjacentCells(Reach, true)) Scout(cell);
    return true;
}

ClassThiefAbilityShinobi::ClassThiefAbilityShinobi()
    : BaseActivatedAbility({.Name = "Shinobi",
                            .Command = "ThiefShinobi",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_shinobi_highlight",
                            .StaminaCost = 4}) {}

bool ClassThiefAbilityShinobi::OnActivated() {
    Player().PlaySound("WindChimes1");
    // The victims are listed before the first strike, so a death along the way does not disturb
    // the loop. The list also decides whether the melee animation plays; the chimes sound either
    // way.
    const ActorList victims = OthersIn(Hero::Here().QuickGetAdjacentCells());
    for (Actor* victim : victims) Hero::Strike(*victim, this);
    if (!victims.empty()) Player().PlaySpriterTagAnimation("Animation_Melee");
    return true;
}

}  // namespace QuillonAdventures
