// Mods that do nothing themselves: other code asks whether the hero wears them.

#include "core/Actor.h"
#include "core/IPart.h"

namespace QuillonAdventures {

// Read by the quick item slot, shrines, the two screens that offer finds, and the level loader.
struct AccessorymodAlchemistsVial : IPart {};
struct AccessorymodGodKey : IPart {};
struct AccessorymodLuckyCoin : IPart {};
struct AccessorymodRumakkosJewel : IPart {};
REGISTER_PART(AccessorymodAlchemistsVial);
REGISTER_PART(AccessorymodGodKey);
REGISTER_PART(AccessorymodLuckyCoin);
REGISTER_PART(AccessorymodRumakkosJewel);

// Read by Combat when a monster dies, and by the Shielded effect.
struct WeaponmodRousing : IPart {};
struct ArmormodShieldy : IPart {};
REGISTER_PART(WeaponmodRousing);
REGISTER_PART(ArmormodShieldy);

// Read by the Farmer's abilities.
struct WeaponmodCropDuster : IPart {};
struct WeaponmodGrapplingFork : IPart {};
struct WeaponmodManyheads : IPart {
    static const char* GetText() { return "Pitch Fork throws a pitchfork in each direction."; }
};
REGISTER_PART(WeaponmodCropDuster);
REGISTER_PART(WeaponmodGrapplingFork);
REGISTER_PART(WeaponmodManyheads);

// Read by the Thief's.
struct ArmormodBlackCloak : IPart {};
struct WeaponmodDancingDagger : IPart {};
REGISTER_PART(ArmormodBlackCloak);
REGISTER_PART(WeaponmodDancingDagger);

// Read by the Warrior's.
struct WeaponmodChargingPike : IPart {};
REGISTER_PART(WeaponmodChargingPike);

// Read by the Wizard's.
struct ArmormodEtherealMantle : IPart {};
struct WeaponmodStaffOfMissiles : IPart {};
struct WeaponmodStaffOfTheFrog : IPart {};
REGISTER_PART(ArmormodEtherealMantle);
REGISTER_PART(WeaponmodStaffOfMissiles);
REGISTER_PART(WeaponmodStaffOfTheFrog);

// Read by the Archer's.
struct ArmormodSticky : IPart {};
struct WeaponmodCupidsBow : IPart {};
struct WeaponmodStoppingBow : IPart {};
REGISTER_PART(ArmormodSticky);
REGISTER_PART(WeaponmodCupidsBow);
REGISTER_PART(WeaponmodStoppingBow);

// Read by the Vampire's.
struct ArmormodBatCape : IPart {};
// It listens for a bite's kill, but the drain is where it shows.
struct WeaponmodBloodletter : IPart {
    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "KilledWithBite"); }
};
REGISTER_PART(ArmormodBatCape);
REGISTER_PART(WeaponmodBloodletter);

// Read by nothing, and so on no item.
struct ArmormodSlimedodging : IPart {};
struct ArmormodVitality : IPart {
    static const char* GetText() { return "+15 HP"; }
};
struct WeaponmodBoomerangBow : IPart {};
struct WeaponmodFireStar : IPart {};
REGISTER_PART(ArmormodSlimedodging);
REGISTER_PART(ArmormodVitality);
REGISTER_PART(WeaponmodBoomerangBow);
REGISTER_PART(WeaponmodFireStar);

}  // namespace QuillonAdventures
