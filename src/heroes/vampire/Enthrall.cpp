/*
 * Turns a neighbouring enemy to the hero's side in exchange for health, stamina and the turn.
 * OnBeforeMove checks selection, price and target in that order, and only then calls Bind, which
 * does the change of sides. Enthralled remembers the current thrall between uses, so that Bind can
 * let the old one go before it takes the next.
 */
#include "dungeon/run/Combat.h"
#include "heroes/common/Hero.h"
#include "heroes/vampire/ClassVampire.h"
#include "monsters/Brain.h"

namespace QuillonAdventures {

namespace {

AbilitySheet EnthrallSheet() {
    const std::string forces = "Forces an adjacent enemy to fight for you. ";
    const std::string costs = "Costs 20% of your max hp.";
    return {
        .Name = "Enthrall",
        .ID = "UA_V_EN",
        .Sprite = "FarmerAbilityAtlas,icon_skill_enthrall_highlight",
        .Description = BaseActivatedDirectionalAbility::HowToUse,
        .StaminaCost = 3,
        .LevelLines = {"Force an adjacent enemy to fight for you. Costs 20% of your max HP. ",
                       "Your thrall’s attacks heal you 1-2 HP.", "Your thrall’s attacks heal you 2-3 HP."},
        .LevelTexts = {
            forces + costs, forces + costs + "\n\nNext level: It's attacks heal you 1-2 hp.",
            forces + "It's attacks heal you 1-2 hp. " + costs + "\n\nNext level: It's attacks heal you 2-3 hp.",
            forces + "Must be no other enemies adjacent to you.", forces + "It's attacks heal you 2-3 hp. " + costs}};
}

}  // namespace

ClassVampireAbilityEnthrall::ClassVampireAbilityEnthrall() : BaseActivatedDirectionalAbility(EnthrallSheet()) {}

int ClassVampireAbilityEnthrall::GetHPCost() { return Hero::HealthCost(0.2f); }

bool ClassVampireAbilityEnthrall::OnBeforeMove(const std::string& direction) {
    if (!IsSelected() || !CanAfford()) return true;
    // A price equal to the health left is refused too: a cost of 20 fails at 20 health and passes
    // at 21.
    if (GetHPCost() >= Hero::Vitals().Health()) {
        Hero::Refuse(ClassVampire::NotEnoughHealth);
        return true;
    }
    const Cell* cell = Hero::Neighbor(direction);
    Actor* target = cell ? cell->CombatObject() : nullptr;
    // A current thrall is no longer hostile, so it can't be picked again.
    if (!target || !target->IsHostile() || target->IsBoss()) {
        Hero::Refuse("There's no valid target to enthrall there.");
        return false;
    }

    Bind(*target);
    Hero::EndTurn();
    Hurt(Player(), GetHPCost());
    PayStamina();
    Hero::SelectMelee();
    Player().PlaySound("Enthrall");
    Player().PlaySpriterAnimation("dararazoz/casting");
    return false;
}

void ClassVampireAbilityEnthrall::Bind(Actor& thrall) {
    // There is one living thrall at a time. The old one turns hostile again and loses its healing,
    // or its blows would go on healing the hero.
    if (Enthralled && !Enthralled->Dead) {
        Enthralled->SetHostile(true);
        Enthralled->GetPart<Combat>()->PlayerHealOnDamage.clear();
    }
    Enthralled = &thrall;
    thrall.SetHostile(false);
    if (auto* brain = thrall.GetPart<Brain>()) brain->SetMesmerized(0);

    Combat& combat = *thrall.GetPart<Combat>();
    combat.UpdateHearts();
    // Level 1 leaves the healing range untouched; level 2 sets 1-2 and higher levels 2-3.
    if (Level >= 2) combat.PlayerHealOnDamage = Level == 2 ? "1-2" : "2-3";
}

}  // namespace QuillonAdventures
