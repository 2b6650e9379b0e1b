/*
 * Armour that answers an attack before it lands, either by moving the hero away or by hiding it.
 * Both ways work through Avert, whose result decides whether the attack still happens.
 */
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/Blink.h"
#include "heroes/mods/EquipmentMod.h"

namespace QuillonAdventures {

// Armour that may dodge an attack by teleporting its wearer somewhere safe.
template <int Percent>
struct BlinkArmor : EquipmentMod {
    static constexpr int Radius = 6;

    BlinkArmor() : EquipmentMod({"BeforeBeingAttacked"}, Percent) {}

    static std::string GetText() {
        return fmt::format("{}% chance to ignore an attack and teleport you to a random space.", Percent);
    }

    // With no refuge in reach this gives false and the attack goes on, although the chance roll
    // succeeded. Percent is therefore the upper limit of the dodge, not a promise.
    bool Avert() override { return BlinkObject(Hero::Self(), Radius); }
};

struct ArmormodBlinking : BlinkArmor<20> {};
struct ArmormodVanishing : BlinkArmor<30> {};
struct ArmormodMongoose : BlinkArmor<40> {};
REGISTER_PART(ArmormodBlinking);
REGISTER_PART(ArmormodVanishing);
REGISTER_PART(ArmormodMongoose);

struct ArmormodChameleonCloak : EquipmentMod {
    static constexpr int HiddenTurns = 10;

    ArmormodChameleonCloak() : EquipmentMod({"BeforeBeingAttacked"}, 40) {}

    // Hiding needs no free cell, so each successful roll averts the attack.
    bool Avert() override {
        Hero::Self().ApplyEffect<Hidden>(HiddenTurns);
        Flourish::Poof(Hero::Self());
        return true;
    }
};
REGISTER_PART(ArmormodChameleonCloak);

}  // namespace QuillonAdventures
