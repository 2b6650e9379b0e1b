/*
 * Defines the constant lists of blueprint ids that loot and summoning draw from. An entry's chance
 * depends on how often it stands in its list, so adding, removing or repeating an id shifts the
 * odds of the rest. The class lists and the shop lists are separate, and an item added to one does
 * not appear in the other. The include is needed for linking as well: its extern declarations make
 * these const tables visible to other source files. The tables are filled during program start, so
 * static initialisers elsewhere must not rely on them.
 */
#include "dungeon/run/LootTables.h"

namespace QuillonAdventures::LootTables {

// The flaming, freezing and wealth pitchforks are also in the common shop table, and the other
// three in the rare one.
const Table FarmerWeaponTable1 = {"Pitchfork_Flaming",
                                  "Pitchfork_Freezing",
                                  "Pitchfork_Wealth",
                                  "Pitchfork_Vampiric",
                                  "Pitchfork_FlamingPumpkinChucker",
                                  "Pitchfork_CropDuster"};
// Split like the pitchforks: the first three are common in the shop, and the last three rare.
const Table ArcherWeaponTable1 = {"Bow_Flaming",  "Bow_Freezing", "Bow_Wealth",
                                  "Bow_Vampiric", "Bow_Inferno",  "Bow_Boomerang"};
// Longer than the other weapon lists, with ten entries. The vampiric dagger is in both shop
// tables; the poisoned dagger and the fire star are only in the rare one.
const Table ThiefWeaponTable1 = {"Dagger_Flaming",   "Dagger_FireWhip",    "Dagger_DancingFlames", "Dagger_Freezing",
                                 "Dagger_Frostbarb", "Dagger_BitingFrost", "Dagger_Wealth",        "Dagger_Vampiric",
                                 "Dagger_Poisoned",  "Dagger_FireStar"};
const Table WizardWeaponTable1 = {"Staff_Flaming",  "Staff_Freezing",        "Staff_Wealth",
                                  "Staff_Vampiric", "Staff_StaffOfMissiles", "Staff_StaffOfTheFrog"};
const Table WarriorWeaponTable1 = {"Sword_Flaming",  "Sword_Freezing",    "Sword_Wealth",
                                   "Sword_Vampiric", "Sword_InfernoPike", "Sword_HoarfrostGlaive"};
const Table VampireWeaponTable1 = {"Fangs_Flaming",  "Fangs_Freezing",       "Fangs_Wealth",
                                   "Fangs_Vampiric", "Fangs_OfTheOrbWeaver", "Fangs_Bloodletter"};

// The last two are rare in the shop, and the other six are common.
const Table FarmerArmorTable1 = {"FarmerArmor_Fireflare",    "FarmerArmor_Blinking",   "FarmerArmor_Vanishing",
                                 "FarmerArmor_Mongoose",     "FarmerArmor_Vitality",   "FarmerArmor_Potter",
                                 "FarmerArmor_SpringBounty", "FarmerArmor_PumpkinSack"};
// The four basic armours are common in the shop, and the last two rare. The thief, warrior and
// vampire lists follow the same pattern.
const Table ArcherArmorTable1 = {"ArcherArmor_Fireflare", "ArcherArmor_Blinking",      "ArcherArmor_Vitality",
                                 "ArcherArmor_Potter",    "ArcherArmor_GrassyYurtmat", "ArcherArmor_TumbleweedVest"};
const Table ThiefArmorTable1 = {"ThiefArmor_Fireflare", "ThiefArmor_Blinking",         "ThiefArmor_Vitality",
                                "ThiefArmor_Potter",    "ThiefArmor_CloakOfTheOrchid", "ThiefArmor_ChameleonCloak"};
// The wizard's basic four stand twice; the wizard's two special armours are in no class list.
const Table WizardArmorTable1 = {"WizardArmor_Fireflare", "WizardArmor_Blinking",  "WizardArmor_Vitality",
                                 "WizardArmor_Potter",    "WizardArmor_Fireflare", "WizardArmor_Blinking",
                                 "WizardArmor_Vitality",  "WizardArmor_Potter"};
const Table WarriorArmorTable1 = {"WarriorArmor_Fireflare", "WarriorArmor_Blinking",   "WarriorArmor_Vitality",
                                  "WarriorArmor_Potter",    "WarriorArmor_MartyrMail", "WarriorArmor_ValorAndVigor"};
const Table VampireArmorTable1 = {"VampireArmor_Fireflare",      "VampireArmor_Blinking",
                                  "VampireArmor_Vitality",       "VampireArmor_Potter",
                                  "VampireArmor_AllHallowsCape", "VampireArmor_BloodfallParasol"};

// The freezing dagger stands twice, and so is drawn twice as often.
const Table WeaponLootTable1 = {"Pitchfork_Flaming",
                                "Pitchfork_Freezing",
                                "Pitchfork_Wealth",
                                "Bow_Flaming",
                                "Bow_Freezing",
                                "Bow_Wealth",
                                "Dagger_Flaming",
                                "Dagger_Freezing",
                                "Dagger_Wealth",
                                "Dagger_FireWhip",
                                "Dagger_DancingFlames",
                                "Dagger_Freezing",
                                "Dagger_Frostbarb",
                                "Dagger_BitingFrost",
                                "Dagger_Vampiric",
                                "Dagger_WispKing",
                                "Fangs_Flaming",
                                "Fangs_Freezing",
                                "Fangs_Wealth",
                                "Staff_Flaming",
                                "Staff_Freezing",
                                "Staff_Wealth",
                                "Sword_Flaming",
                                "Sword_Freezing",
                                "Sword_Wealth",
                                "Pitchfork_WispKing",
                                "Pitchfork_Frostbarb",
                                "Pitchfork_BitingFrost",
                                "Pitchfork_DancingFlames",
                                "Pitchfork_FireWhip",
                                "Pitchfork_ManyHeads"};
// Three weapons for each of six classes, 18 in all. The rare table is chosen 5 times in 30, so a
// given entry here comes up about once in 108 draws, against about once in 37 for a single entry
// among the 31 of the common table.
const Table WeaponLootTable2 = {"Pitchfork_Vampiric",    "Pitchfork_FlamingPumpkinChucker",
                                "Pitchfork_CropDuster",  "Bow_Vampiric",
                                "Bow_Inferno",           "Bow_Boomerang",
                                "Sword_Vampiric",        "Sword_InfernoPike",
                                "Sword_HoarfrostGlaive", "Dagger_Vampiric",
                                "Dagger_Poisoned",       "Dagger_FireStar",
                                "Staff_Vampiric",        "Staff_StaffOfMissiles",
                                "Staff_StaffOfTheFrog",  "Fangs_Vampiric",
                                "Fangs_OfTheOrbWeaver",  "Fangs_Bloodletter"};
// Default construction leaves this empty, so code that picks from it must check for that first.
const Table WeaponLootTable3;

// Ten of the 30 entries are for the farmer and four for each other class. A roll for an archer
// therefore rejects at least 26 of 30 common draws, which is why RollRandomItem needs so many
// tries.
const Table ArmorLootTable1 = {
    "FarmerArmor_Vanishing",  "FarmerArmor_Mongoose",     "FarmerArmor_VitalElephant", "FarmerArmor_GreaterVitality",
    "FarmerArmor_Stormguard", "FarmerArmor_Fireflare",    "FarmerArmor_Blinking",      "FarmerArmor_Vitality",
    "FarmerArmor_Potter",     "FarmerArmor_MasterPotter", "WarriorArmor_Fireflare",    "WarriorArmor_Blinking",
    "WarriorArmor_Vitality",  "WarriorArmor_Potter",      "WizardArmor_Fireflare",     "WizardArmor_Blinking",
    "WizardArmor_Vitality",   "WizardArmor_Potter",       "ThiefArmor_Fireflare",      "ThiefArmor_Blinking",
    "ThiefArmor_Vitality",    "ThiefArmor_Potter",        "ArcherArmor_Fireflare",     "ArcherArmor_Blinking",
    "ArcherArmor_Vitality",   "ArcherArmor_Potter",       "VampireArmor_Fireflare",    "VampireArmor_Blinking",
    "VampireArmor_Vitality",  "VampireArmor_Potter"};
// Two armours for each of six classes, so a rare draw fits a given class 2 times in 12. The
// wizard's two special armours are listed here.
const Table ArmorLootTable2 = {
    "FarmerArmor_SpringBounty",   "FarmerArmor_PumpkinSack",     "ArcherArmor_GrassyYurtmat",
    "ArcherArmor_TumbleweedVest", "WarriorArmor_MartyrMail",     "WarriorArmor_ValorAndVigor",
    "WizardArmor_EtherealMantle", "WizardArmor_FrostflareFrock", "ThiefArmor_CloakOfTheOrchid",
    "ThiefArmor_ChameleonCloak",  "VampireArmor_AllHallowsCape", "VampireArmor_BloodfallParasol"};
// Empty, but it still has to be defined: the header declares it extern, and code that names it
// would not link otherwise.
const Table ArmorLootTable3;

// There are no common accessories. A shop roll that lands here yields nothing, so only the 5 rare
// draws in 30 can produce one.
const Table AccessoryLootTable1;
// Each accessory is one of three in the rare table, so a single try draws it with a chance of 5/30
// times 1/3, or 1 in 18.
const Table AccessoryLootTable2 = {"Accessory_ProspectorsPan", "Accessory_HelmOfFlames", "Accessory_AlchemistsVial"};
const Table AccessoryLootTable3;

// Nine different ids, each drawn once in nine. GetRandomMonster returns the id without looking up
// its blueprint, so a misspelt name shows up only where the caller uses it.
const Table RandomMonsters = {"BabyYellowSlime", "VampiricMushroomGuy", "ZenithMushroomGuy",
                              "YellowSlime",     "BabySpider",          "VoiderSpider",
                              "PoisonSpider",    "GoatfolkMauler",      "FlamingGoatfolk"};
// Eight ids, three of them lilypads, so a lilypad of some kind comes up 3 times in 8.
const Table RandomFeatures = {"LilypadTeleport", "LilypadFire", "LilypadWisp", "Web", "Jar",
                              "Chest",           "Shrine",      "WonderDoor"};

}  // namespace QuillonAdventures::LootTables
