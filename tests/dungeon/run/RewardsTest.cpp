/*
 * Checks what a run pays out: experience, gold, chests, gear and items. The tests start from the
 * fresh Farmer run that RunTest sets up, call the controller directly and read its counters or the
 * hero's Combat. Spawned loot takes effect only as game time passes, so its results are read after
 * a Wait.
 */
#include "dungeon/run/EncounterManager.h"
#include "dungeon/run/RunTest.h"
#include "heroes/ClassManager.h"

namespace QuillonAdventures {
namespace {

using RewardsTest = RunTest;

TEST_F(RewardsTest, OneGrantCanBringSeveralLevelsAndTheLastIsTen) {
    const int health = CombatOf(Hero()).MaxHealth_;
    // One grant of 80 climbs from level 1 to 3. Each level brings an upgrade point and 3 health,
    // hence 2 points and 6 health.
    Dungeon().GrantXP(80);
    EXPECT_EQ(Dungeon().Level, 3);
    EXPECT_EQ(Dungeon().UpgradePoints, 2);
    EXPECT_EQ(CombatOf(Hero()).Health(), health + 6);

    Rules::SetUpgradeLevel("MOREXP", 1);
    // A fifth more than 25 would be 30, but the product lies just above that and is rounded up to
    // 31.
    Dungeon().GrantXP(25);
    EXPECT_EQ(Dungeon().XP, 80 + 31);  // 1.2 is a little more as a float
    Dungeon().GrantXP(100000);
    EXPECT_EQ(Dungeon().Level, 10);
}

// Beyond the last threshold there is no level to climb to, and the sum stops at the end of the range.
TEST_F(RewardsTest, ExperienceAtItsCapNeitherClimbsNorWraps) {
    Rules::SetGamestateInt("UPG_MOREXP", 50'000'000);
    Dungeon().GrantXP(2147483647);
    Dungeon().GrantXP(2147483647);
    EXPECT_EQ(Dungeon().XP, 2147483647);
    EXPECT_EQ(Dungeon().Level, AdventureController::TopLevel);
    EXPECT_EQ(Dungeon().UpgradePoints, AdventureController::TopLevel - 1);
    // The lowest int has to be written as a difference, because 2147483648 does not fit an int.
    // Added to the cap it gives 2147483647 - 2147483648 = -1, and the level already reached is
    // kept.
    Dungeon().GrantXP(-2147483647 - 1);
    EXPECT_EQ(Dungeon().XP, -1);
    EXPECT_EQ(Dungeon().Level, AdventureController::TopLevel);
}

TEST_F(RewardsTest, GoldIsCountedBySourceAndPaidOnArrival) {
    const int purse = Rules::GetResource("Gold");
    Dungeon().SpawnLoot(At(1, 0), 4, "Jar");
    Dungeon().SpawnLoot(At(1, 0), 4, "Leaves");
    EXPECT_EQ(Dungeon().JarGoldCollected + Dungeon().LeafGoldCollected, Dungeon().TotalGoldCollected);
    // The counters rise when the loot is spawned and the purse only once it arrives, so this must
    // be read before the Wait.
    EXPECT_EQ(Rules::GetResource("Gold"), purse);
    game.Wait(2);
    EXPECT_EQ(Rules::GetResource("Gold"), purse + Dungeon().TotalGoldCollected);
}

TEST_F(RewardsTest, AChestNeverHoldsWhatIsWorn) {
    // The table's single entry is the weapon that the Farmer already wears. With nothing left to
    // offer, the dungeon stays the current view.
    EncounterManager::Load(R"(<t><encounter Name="OnlyFork"><object Blueprint="Pitchfork"/></encounter></t>)");
    Dungeon().SpawnLoot(At(1, 0), 0, "Table:OnlyFork");
    game.Wait(2);
    EXPECT_EQ(game.ViewID(), "Dungeon");
    // The encounters belong to the class and not to the run, so this one would stay for later
    // tests.
    EncounterManager::Encounters.erase("OnlyFork");
}

TEST_F(RewardsTest, ChangingGearSwapsModsAndNeverKills) {
    Dungeon().Equip("Pitchfork_Flaming", true);
    Dungeon().Equip("Pitchfork_Freezing", true);
    EXPECT_FALSE(Hero().HasPart("WeaponmodFlaming"));
    EXPECT_TRUE(Hero().HasPart("WeaponmodFreezing"));

    Combat& combat = CombatOf(Hero());
    const int bare = combat.MaxHealth_;
    Dungeon().Equip("FarmerArmor_Vitality", true);
    EXPECT_EQ(combat.Health(), bare + 15);
    // Losing the armour's 15 from a health of 2 would give -13; health stops at 1 instead.
    combat.SetHealthForced(2);
    Dungeon().Equip("FarmerArmor1", true);
    EXPECT_EQ(combat.MaxHealth_, bare);
    EXPECT_EQ(combat.Health(), 1);
}

TEST_F(RewardsTest, TheVialGivesANewPotionASecondSip) {
    Dungeon().Equip("Accessory_AlchemistsVial", true);
    // The order matters: the same potion set a second time has a single use, and a scroll gains
    // nothing from the vial.
    for (const auto& [item, uses] : {std::pair{"HealthPotion", 2}, {"HealthPotion", 1}, {"FireballScroll", 1}}) {
        Dungeon().SetItemSlot(item);
        EXPECT_EQ(Dungeon().UsesLeft, uses) << item;
    }
}

TEST_F(RewardsTest, TheLuckyDipOnlyServesUnlockedClasses) {
    EXPECT_FALSE(AdventureController::RollRandomItem("Wizard", "Weapon"));
    ClassManager::UnlockClass("Wizard");
    EXPECT_TRUE(AdventureController::RollRandomItem("Wizard", "Weapon"));
    // A newly won item is appended to the unlocked ones, so the last entry is the one just rolled.
    EXPECT_THAT(Rules::UnlockedItems().back(), testing::StartsWith("Staff_"));
}

}  // namespace
}  // namespace QuillonAdventures
