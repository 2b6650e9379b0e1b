/*
 * Exercises the static calls of Rules that turn text and saved values into play: dice, prices,
 * wins, building times, resource nodes and the form factor. The tests set values through the same
 * interface that they read back, so a check depends on the state that the lines above it left.
 * Those that deal in time fix the clock with SetClock first.
 */
#include <set>

#include "core/BareScene.h"
#include "engine/storage/Settings.h"
#include "frontend/AchivementManager.h"

namespace QuillonAdventures {
namespace {

class RulesTest : public BareScene {
protected:
    // The clock stands still at the given instant until the next call, so a time computed twice in
    // a test comes out the same.
    static void SetClock(std::chrono::milliseconds sinceMidsummer) {
        constexpr std::chrono::sys_days Midsummer{std::chrono::year{2030} / 6 / 21};
        engine::Time::Restart([=] { return Midsummer + sinceMidsummer; });
    }
};

TEST_F(RulesTest, DiceCoverExactlyTheirRange) {
    const std::tuple<std::string_view, int, int> cases[] = {
        {"", 0, 0},
        {"5", 5, 5},
        {"-5", -5, -5},
        {"2d1+3", 5, 5},
        {"3d1-1", 2, 2},
        {"-1d1", -1, -1},
        {"1d2+1", 2, 3},
        {"2d3", 2, 6},
        {"4 - 6", 4, 6},
        {"-4-6", -6, -4},
        // One step backwards rolls its first end, the larger, which a bound on the roll must count.
        {"101-100", 101, 101},
    };
    for (const auto& [dice, low, high] : cases) {
        std::set<int> rolled;
        // 200 rolls are enough to see both ends: if -4-6 gives its 11 numbers evenly, one end
        // stays away with a chance of (10/11)^200, about 5 in a billion.
        for (int i = 0; i < 200; ++i) rolled.insert(Rules::Roll(dice));
        EXPECT_EQ(*rolled.begin(), low) << dice;
        EXPECT_EQ(*rolled.rbegin(), high) << dice;
        EXPECT_EQ(Rules::HighestRoll(dice), high) << dice;
        EXPECT_TRUE(Rules::IsDice(dice)) << dice;
    }
    // Too many dice would roll for minutes, and numbers past a million could overflow the sum.
    for (const char* dice : {"2-", "d6", "1D6", "6-2", "-", "2000000000d6", "1d0", "1d6+2000000000", "1-2000000000",
                             "1d2d3", "1-2-3", "-1-2-3", "1d2+3+4", "1d2-3-4"}) {
        EXPECT_THROW(Rules::Roll(dice), engine::Error) << dice;
        EXPECT_FALSE(Rules::IsDice(dice)) << dice;
    }
}

TEST_F(RulesTest, OnlyShopGoldIsDiscountedAndInSinglePrecision) {
    Rules::SetUpgradeLevel("CHEAP", 4);
    EXPECT_EQ(Rules::AdjustGoldCost(100), 61);
    EXPECT_EQ(Rules::AdjustGoldCost(25), 16);

    Rules::SetUpgradeLevel("CHEAP", 1);
    Rules::SetResource("Gold", 9);
    Rules::SetResource("Jewel", 10);
    EXPECT_FALSE(Rules::CheckResources("Gold:10,malformed", true, false));
    // At level 1 a price of 10 gold comes to 9, so 9 gold and 10 jewels are just enough, and
    // paying leaves nothing of either.
    EXPECT_TRUE(Rules::CheckResources("Gold:10,Jewel:10", true, true));
    Rules::UseResources("Gold:10,Jewel:10", true);
    EXPECT_EQ(Rules::GetResource("Gold") + Rules::GetResource("Jewel"), 0);
    EXPECT_TRUE(Rules::CheckResources(""));
    EXPECT_THROW(Rules::UseResources("Gold"), engine::Error);
    EXPECT_EQ(Rules::ReadableCost(",Jewel:10,Gold:5"), "10 Jewel");
}

TEST_F(RulesTest, AWinCountsForItsDifficultyAndClassAndPaysOnce) {
    AchivementManager::Init();
    Rules::SetWonDungeon("Woods1_Hard", "Farmer", true);
    EXPECT_TRUE(Rules::WonDungeon("Woods1") && Rules::WonDungeon("Woods1_Hard") &&
                Rules::WonDungeonOnAnyLevel("Woods1"));
    EXPECT_TRUE(Rules::WonDungeonWithClass("Woods1", "Farmer") && Rules::WonDungeonHardWithClass("Woods1", "Farmer"));
    EXPECT_FALSE(Rules::WonDungeon("Woods1_Easy") || Rules::WonDungeonSavageWithClass("Woods1", "Farmer"));
    EXPECT_FALSE(Rules::WonDungeonWithClass("Woods1", "Thief") || Rules::WonDungeonWithEveryClass("Woods1"));

    const auto winWithEveryClass = [] {
        for (const std::string& hero : Rules::HeroClasses) Rules::SetWonDungeon("Woods1_Hard", hero, true);
        // Payments and unlocks go into one total, so gold paid again or a further unlock on the
        // second run would show as a difference.
        return Rules::GetResource("Gold") + Rules::UnlockedItems().size() + Rules::UnlockedVillagers().size();
    };
    const auto rewards = winWithEveryClass();
    EXPECT_TRUE(Rules::WonDungeonWithEveryClass("Woods1_Hard"));
    EXPECT_GT(rewards, 0u);
    EXPECT_EQ(winWithEveryClass(), rewards);
}

TEST_F(RulesTest, BuildingGoesOnByTheWallClockWhileTheGameIsClosed) {
    using std::chrono::milliseconds;
    SetClock(milliseconds(0));
    Rules::SetBuildingConstructionEnd("7", Ticks::InSeconds(60));
    Rules::CloseGame();
    SetClock(milliseconds(57'300));
    Rules::LoadGame(0);
    // 57.3 of the 60 seconds are gone and 2.7 remain, cut to 2; at 62.7 the -2.7 is cut to -2,
    // towards zero and not down to -3.
    EXPECT_EQ(Rules::BuildBuiltSecondsRemaining("7"), 2);
    SetClock(milliseconds(62'700));
    EXPECT_EQ(Rules::BuildBuiltSecondsRemaining("7"), -2);
    EXPECT_FALSE(Rules::BuildingBeingBuilt("8"));
}

TEST_F(RulesTest, NodeIdsWrapAndTheSoonestNodeCanBeHurried) {
    SetClock({});
    Rules::SetGamestateInt("_RID", 100000);
    // This node takes the id 100000 and the next one wraps to 0, which is why the Ore is node 0
    // below.
    Rules::AddResourceNode("Gold", true, Ticks::InSeconds(90));
    Rules::AddResourceNode("Ore", false, Ticks::InSeconds(30));
    // The Ore, due in 30 seconds against 90 for the Gold, is the one brought forward to now.
    Rules::AdvanceSoonestNode();
    Rules::RemoveResourceNode("100000");
    EXPECT_EQ(Rules::GetGamestateString("RNodes"), fmt::format("0-{}-Ore-N", Ticks::Now()));
}

TEST_F(RulesTest, TheFormFactorFollowsTheScreenUnlessItIsSet) {
    // 1280 pixels are 8 inches at 160 dpi and 4 at 320, where the screen stops counting as large;
    // a density of 0 counts as large too.
    for (const auto& [dpi, large] : {std::pair{0.0f, true}, {160.0f, true}, {320.0f, false}}) {
        engine::Screen::SetDevice({1280, 800, dpi});
        EXPECT_EQ(Rules::IsLargeFormFactor(), large) << dpi;
    }
    // The device is still the one of 320 dpi from the loop's last round, so the answer can come
    // from the setting alone.
    engine::Settings::SetInt("FormFactor", 2);
    EXPECT_TRUE(Rules::IsLargeFormFactor());
}

}  // namespace
}  // namespace QuillonAdventures
