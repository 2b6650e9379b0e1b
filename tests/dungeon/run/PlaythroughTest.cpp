/*
 * Lets a bot play whole dungeons through the Driver and checks how they end: a win under each kind
 * of input, equal figures from two runs of one seed, and a Stall thrown where the tutorial cannot
 * go on. The starter kit has to be chosen before a dungeon is entered, since the run begins with
 * it.
 */
#include "core/Actor.h"
#include "dungeon/run/AdventureController.h"
#include "playtest/DungeonBot.h"
#include "story/tutorials/Tutorial1Manager.h"
#include "support/GameTest.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

using namespace Playtest;

class PlaythroughTest : public GameTest, public testing::WithParamInterface<InputKind> {
protected:
    PlaythroughTest() : GameTest({.Input = GetParam(), .Unhurt = true}) {
        PickEquipmentView::ChooseStarterKit("Farmer");
    }
};

TEST_P(PlaythroughTest, TheTutorialAndTheFirstDungeonCanBeWon) {
    // Both dungeons are played in one game, so the second starts from whatever the first has left
    // behind.
    for (const char* dungeon : {"Tutorial1", "Woods1_Easy"}) {
        game.EnterDungeon(dungeon);
        EXPECT_EQ(DungeonBot(game).Play(), DungeonFinishState::Won) << dungeon;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryInput, PlaythroughTest,
                         testing::Values(InputKind::Touch, InputKind::Keys, InputKind::Pad));

TEST(RepeatedRunTest, TheSameSeedPlaysTheSameRun) {
    const auto play = [] {
        // Each call makes its own Driver from the same seed, and the tuple copies the figures out
        // before that Driver is gone.
        Driver game({.Seed = 7});
        PickEquipmentView::ChooseStarterKit("Farmer");
        PickEquipmentView::Accessory.clear();
        game.EnterDungeon("Woods1_Hard");
        DungeonBot(game).PlayTurns(150);
        const AdventureController& run = *AdventureController::Controller();
        return std::tuple(run.XP, run.TotalGoldCollected, run.Player()->WorldPosition().x, run.ActionQueue.size());
    };
    EXPECT_EQ(play(), play());
}

// The lesson goes on pointing where its sheep was; the bot is told of the lesson that cannot be passed.
TEST(TutorialBotTest, ALessonWhoseSheepIsGoneIsReportedNotFollowedIntoACrash) {
    Driver game;
    PickEquipmentView::ChooseStarterKit("Farmer");
    game.EnterDungeon("Tutorial1");
    AdventureController::Player()->GetPart<Tutorial1Manager>()->Sheep->Destroy();
    EXPECT_THROW(DungeonBot(game).PlayTurns(10), Stall);
}

}  // namespace
}  // namespace QuillonAdventures
