#pragma once

#include <string>
#include <vector>

// The fixed lists of blueprint ids that the shop, the storage screen and summoning draw from.
namespace QuillonAdventures::LootTables {

using Table = std::vector<std::string>;

// What the storage screen lists for each class.
extern const Table FarmerWeaponTable1, ArcherWeaponTable1, ThiefWeaponTable1, WizardWeaponTable1, WarriorWeaponTable1,
    VampireWeaponTable1;
extern const Table FarmerArmorTable1, ArcherArmorTable1, ThiefArmorTable1, WizardArmorTable1, WarriorArmorTable1,
    VampireArmorTable1;

// The shop's lucky dip: 1 is common, 2 is rare, and only the debug tools read 3.
extern const Table WeaponLootTable1, WeaponLootTable2, WeaponLootTable3;
extern const Table ArmorLootTable1, ArmorLootTable2, ArmorLootTable3;
extern const Table AccessoryLootTable1, AccessoryLootTable2, AccessoryLootTable3;

extern const Table RandomMonsters, RandomFeatures;

}  // namespace QuillonAdventures::LootTables
