
/*
 * Checks what an achievement's test text means: which recorded wins meet it, what name is made
 * from it, and which parts its row shows. Wins go in through Rules, and the manager, the info and
 * the row are then asked about them, so a win has to be recorded before the question.
 */
#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "frontend/AchivementControl.h"
#include "ui/framework/BenchTest.h"

namespace QuillonAdventures {
namespace {

class AchivementTest : public BenchTest {
protected:
    AchivementTest() {
        game.NewGame();
        DungeonFactory::LoadBlueprints();
    }
};

TEST_F(AchivementTest, TestsFollowTheWins) {
    Rules::SetWonDungeon("Woods1_Savage", "Archer", false);
    Rules::SetWonDungeon("Woods2_Hard", "Thief", false);
    // A Savage win of Woods1 meets "D?:Woods1_Hard" but not "D?:Woods1_Easy", and a Hard win of
    // Woods2 falls short of Savage. Text that is no test at all counts as not done.
    const std::pair<const char*, bool> cases[] = {
        {"D?:Woods1_Hard", true},  {"D?:Woods2_Savage", false}, {"D?:Woods1_Easy", false},    {"D:Woods1,Archer", true},
        {"D:Woods1,Thief", false}, {"D*:Woods1", false},        {"D?:Ice1;D?:Woods1", false}, {"nonsense", false}};
    for (const auto& [test, done] : cases) EXPECT_EQ(AchivementManager::IsDone({"", "", test}), done) << test;
}

TEST_F(AchivementTest, NamesAreMadeFromTests) {
    const std::string beat = "Beat " + DungeonFactory::Find("Woods1_Easy")->Title;
    const auto name = [](const char* test) { return AchivementInfo{"", "", test}.DisplayName(); };
    // The level that the test calls Hard is shown to the player as Normal.
    EXPECT_EQ(name("D?:Woods1_Hard"), beat + " on Normal or Savage");
    EXPECT_EQ(name("D:Woods1_Easy,Thief"), beat + " on Easy with Thief");
    EXPECT_EQ(name("D*:Woods1"), beat + " with every class");
}

TEST_F(AchivementTest, EveryRowListsItsAwardsUntilItIsDone) {
    for (const AchivementInfo& info : AchivementManager::Achivements()) {
        const auto& row = bench.Add<AchivementControl>(info.ID, info, View::TopLeft, Vector3());
        for (std::size_t i = 0; i < info.AwardCodes().size(); ++i) {
            EXPECT_TRUE(row.HasChild(fmt::format("Award{}", i))) << info.ID;
        }
    }
    Rules::SetWonDungeon("Woods1_Easy", "Farmer", false);
    const AchivementInfo& won = *AchivementManager::GetAchivementsForDungeon("Woods1").front();
    // The row is built after the win, so it takes the height of a finished one from the start.
    EXPECT_EQ(bench.Add<AchivementControl>("Won", won, View::TopLeft, Vector3()).Height, 50);
}

}  // namespace
}  // namespace QuillonAdventures
