/*
 * Armour that gives the hero health back. HealingArmor holds an event, a chance and dice, and its
 * subclasses mostly just fill in these three. The orchid cloak adds a condition that is checked
 * before the chance is rolled. The bounty armour stands outside this family, since it cancels a
 * death and does not roll for an amount.
 */
#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"

namespace QuillonAdventures {

// Armour that mends a little when something happens.
class HealingArmor : public EquipmentMod {
protected:
    HealingArmor(std::string_view event, int chance, std::string_view dice)
        : EquipmentMod({event}, chance), dice_(dice) {}

    // The dice are rolled anew for each event that passes the chance roll, so "2-3" can give a
    // different amount each time.
    void React(ActorEvent&) override { Hero::Heal(Rules::Roll(dice_)); }

private:
    // Only a view of the text is kept. A subclass must pass a literal or something else that lives
    // as long as the mod.
    std::string_view dice_;
};

struct ArmormodGrassyYurtmat : HealingArmor {
    ArmormodGrassyYurtmat() : HealingArmor("ClearedLeaves", Always, "2") {}
};
REGISTER_PART(ArmormodGrassyYurtmat);

struct ArmormodMartyrMail : HealingArmor {
    ArmormodMartyrMail() : HealingArmor("OnShieldProtection", 30, "1") {}
};
REGISTER_PART(ArmormodMartyrMail);

struct ArmormodPotter : HealingArmor {
    ArmormodPotter() : HealingArmor("JarDestroyed", Always, "2-3") {}
    static const char* GetText() { return "+5 HP\n\nHeal 2-3 HP whenever you break a pot."; }
};
REGISTER_PART(ArmormodPotter);

struct ArmormodMasterPotter : HealingArmor {
    ArmormodMasterPotter() : HealingArmor("JarDestroyed", Always, "3-4") {}
    static const char* GetText() { return "+5 HP\n\nHeal 3-4 HP whenever you break a pot"; }
};
REGISTER_PART(ArmormodMasterPotter);

struct ArmormodTumbleweedVest : HealingArmor {
    ArmormodTumbleweedVest() : HealingArmor("AfterArcherRoll", Always, "1") {}
};
REGISTER_PART(ArmormodTumbleweedVest);

struct ArmormodValorVigor : HealingArmor {
    ArmormodValorVigor() : HealingArmor("AfterWarriorCharge", 50, "1") {}
};
REGISTER_PART(ArmormodValorVigor);

struct ArmormodCloakOfTheOrchid : HealingArmor {
    ArmormodCloakOfTheOrchid() : HealingArmor("BeginTurn", 20, "1") {}

    bool FireEvent(ActorEvent& event) override {
        // Unless the wearer is hidden, this gives true at once: the turn begins as usual and no
        // chance is rolled. While hidden, one turn in five on average heals.
        return !ParentObject().HasEffect<Hidden>() || HealingArmor::FireEvent(event);
    }
};
REGISTER_PART(ArmormodCloakOfTheOrchid);

struct ArmormodBounty : EquipmentMod {
    ArmormodBounty() : EquipmentMod({"OnDeadlyDamage"}, 20) {}

    bool Avert() override {
        // Health is restored before the death is called off, so the hero does not live on with
        // none.
        Hero::HealFully();
        return true;
    }
};
REGISTER_PART(ArmormodBounty);

}  // namespace QuillonAdventures
