/*
 * Plays the boss scenes of the council and the frozen demon, and a slime's death scene, in real
 * dungeon levels. A test starts a game, enters the level, may remove an actor or record an earlier
 * win, and lets the story run. It then compares the dialogs heard with the actors left on the map.
 * The level names contain the difficulty, so a game has to be started before a level is entered.
 */
#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "story/StoryTest.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BossScenesTest : public StoryTest {
protected:
    // Looked up anew on each call, because entering another dungeon replaces the current map.
    static Map& Level() { return *AdventureController::Controller()->CurrentMap; }

    // An actor may be found from several cells, so it is counted only at the cell it calls its
    // own. A large boss therefore counts once.
    static int Count(std::string_view blueprint) {
        return std::ranges::count_if(Level().AllCells(), [&](const Cell* cell) {
            const Actor* actor = cell->GetActorWithBlueprint(blueprint);
            return actor && actor->CurrentCell() == cell;
        });
    }

    void EnterCouncil() { game.EnterDungeon("Woods3_" + Rules::GetDifficulty(), "Farmer", 4); }

    void EnterArena() { game.EnterDungeon("Ice1_" + Rules::GetDifficulty(), "Farmer", 6); }

    void StepBeforeTheDemon() {
        Level().GetCell(8, 10)->AddActor(*AdventureController::Player());
        game.Wait(3);
        // The story may already have opened a dialog during the wait, and the turn is passed only
        // if the dungeon still has the view.
        if (game.ViewID() == "Dungeon") game.Perform("Wait");
    }
};

TEST_F(BossScenesTest, TheCouncilEndsInABossWhoeverIsMissing) {
    // The empty name removes nobody and gives the complete council.
    for (const std::string missing : {"", "MushroomElder1", "MushroomElder3", "MushroomElder4"}) {
        SCOPED_TRACE(missing);
        game.NewGame("Easy");
        EnterCouncil();
        if (!missing.empty()) Level().FindObject(missing)->Destroy();

        EXPECT_THAT(HearOut(3), ElementsAre("CouncilMoot1", "CouncilMoot2"));
        EXPECT_EQ(Count("TreeBoss_EASY"), 1);
        // Counts cannot be negative, so a sum of zero means that each of the four is gone.
        EXPECT_EQ(Count("Pobbgi") + Count("MushroomElder1") + Count("MushroomElder3") + Count("MushroomElder4"), 0);
    }
}

TEST_F(BossScenesTest, TheSavageCouncilLeavesTwoBosses) {
    game.NewGame("Savage");
    EnterCouncil();
    EXPECT_THAT(HearOut(3), ElementsAre("CouncilMoot1", "CouncilMoot2Savage"));
    EXPECT_EQ(Count("TreeBoss_SAVAGE"), 2);
}

TEST_F(BossScenesTest, TheDemonIsReleasedWithOrWithoutOldcap) {
    for (const bool withOldcap : {true, false}) {
        SCOPED_TRACE(withOldcap);
        game.NewGame("Hard");
        EnterArena();
        if (!withOldcap) Level().FindObject("Oldcap")->Destroy();
        StepBeforeTheDemon();

        EXPECT_THAT(HearOut(7), ElementsAre("OldcapUkku"));
        EXPECT_EQ(Count("DemonBoss_FROZEN") + Count("Oldcap"), 0);
        // Standing on the map is not enough: the freed demon must also be in the action queue.
        EXPECT_THAT(AdventureController::Controller()->ActionQueue,
                    testing::Contains(Level().FindObject("DemonBoss_HARD")));
    }
}

// Timed by the clock from the end of the dialog: Oldcap burns for 4.1 seconds, and the ice breaks at 5.5.
TEST_F(BossScenesTest, TheDemonIsReleasedOnTime) {
    game.NewGame("Easy");
    EnterArena();
    StepBeforeTheDemon();
    game.AwaitView("Chat", 5);
    // Closes the dialog line by line, so that the clock below starts when its last line is
    // accepted.
    while (game.ViewID() == "Chat") {
        game.Step(2);
        game.Perform("Accept");
    }
    // Tests before it steps, so a condition that already holds takes 0 seconds. The limit of 600
    // frames ends the wait if the scene stalls, and the time checks then fail.
    const auto secondsUntil = [&](const std::function<bool()>& done) {
        int frames = 0;
        for (; !done() && frames < 600; ++frames) game.Step();
        return frames * Playtest::Driver::FrameSeconds;
    };
    const float burnt = secondsUntil([] { return Count("Oldcap") == 0; });
    // The second wait starts where the first stopped, so the times are added: 4.1 and about 1.4
    // more make 5.5.
    const float freed = burnt + secondsUntil([] { return Count("DemonBoss_EASY") == 1; });
    EXPECT_NEAR(burnt, 4.1f, 0.1f);
    EXPECT_NEAR(freed, 5.5f, 0.1f);
    EXPECT_EQ(Count("DemonBoss_FROZEN"), 0);
}

TEST_F(BossScenesTest, OnALaterVisitTheBossesSimplyWait) {
    game.NewGame("Easy");
    // The wins are on Hard while this game is on Easy, so a win at another difficulty is enough to
    // skip the scenes.
    Rules::SetWonDungeon("Woods3_Hard", "Farmer", true);
    Rules::SetWonDungeon("Ice1_Hard", "Farmer", true);

    EnterCouncil();
    EXPECT_THAT(HearOut(3), IsEmpty());
    EXPECT_EQ(Count("TreeBoss_EASY"), 1);

    EnterArena();
    StepBeforeTheDemon();
    EXPECT_THAT(HearOut(), IsEmpty());
    EXPECT_EQ(Count("DemonBoss_EASY"), 1);
}

TEST_F(BossScenesTest, AMushroomClimbsOutOfIckyOnlyUntilTheWoodsAreWon) {
    game.NewGame("Easy");
    // The pass without a win must come first, since both share one game and the recorded win
    // stays.
    for (const bool won : {false, true}) {
        if (won) Rules::SetWonDungeon("Woods1_Easy", "Farmer", true);
        game.EnterDungeon("Woods1_Easy");
        Actor& icky = *Level().GetCell(5, 5)->AddActor("BabyYellowSlime");
        icky.AddPart("IckyDeathSequence");
        // Fires the event by hand, so the death scene runs without a fight.
        icky.FireEvent("BeforeDeath");
        EXPECT_EQ(std::ranges::count(HearOut(3), "ShroomEep"), won ? 0 : 1);
    }
}

}  // namespace
}  // namespace QuillonAdventures
