#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "story/DialogFactory.h"
#include "story/StoryTest.h"
#include "story/TutorialArrow.h"
#include "story/tutorials/Tutorial1Manager.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;

class TutorialTest : public StoryTest {
protected:
    static Actor& Hero() { return *AdventureController::Player(); }
    static Tutorial1Stage Lesson() { return Hero().GetPart<Tutorial1Manager>()->Stage(); }
};

TEST_F(TutorialTest, TheControlsAreHandedOverOnlyWithTheirLessons) {
    game.EnterDungeon("Tutorial1");
    game.Wait(3);
    game.Perform("Inventory");
    EXPECT_EQ(game.ViewID(), "Blank");

    game.PressKey(engine::Key::F1);
    EXPECT_THAT(HearOut(), ElementsAre("Tutorial1", "Tutorial1_1"));
    const auto turn = AdventureController::Controller()->CurrentTurn;
    for (const char* action : {"East", "North", "Wait"}) game.Perform(action);
    EXPECT_EQ(AdventureController::Controller()->CurrentTurn, turn);
    EXPECT_TRUE(TutorialArrow::IsShown("LookingGlass1a"));

    game.Perform("Look");  // the glass alone, without the sheep, is not enough
    EXPECT_TRUE(TutorialArrow::IsShown("LookingGlass1b") && !TutorialArrow::IsShown("LookingGlass1a"));
    game.Perform("Look");
    EXPECT_EQ(Lesson(), Tutorial1Stage::LookingGlass2);
}

TEST_F(TutorialTest, ALessonWhoseDialogIsMissingIsPassedOverWithOneError) {
    auto& lines = const_cast<DialogBlueprint&>(DialogFactory::Dialogs().At("Tutorial1")).Chat;
    const auto kept = std::exchange(lines, {});
    const Log::Recorder log;
    game.EnterDungeon("Tutorial1");
    game.Wait(3);
    game.PressKey(engine::Key::F1);
    const std::vector<std::string> heard = HearOut();
    lines = kept;
    EXPECT_THAT(heard, ElementsAre("Tutorial1_1"));
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr(R"(There is no dialog "Tutorial1")")));
}

TEST_F(TutorialTest, TheAmbushHoldsTheHeroUntilTheyWait) {
    game.EnterDungeon("Woods1_Easy");
    const Map& map = *AdventureController::Controller()->CurrentMap;
    for (Cell* cell : map.AllCells()) {
        for (Actor* actor : std::vector(cell->Actors)) {
            if (!actor->IsPlayer()) actor->Destroy();
        }
        cell->Wall = cell->Floor = 0;
    }
    map.GetCell(5, 11)->AddActor(Hero());
    Hero().AddPart("Tutorial2Manager");
    game.Wait(3);

    game.Perform("East");
    EXPECT_THAT(HearOut(2), ElementsAre("Tutorial2_1"));
    game.Perform("West");
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentCell()->x, 6);

    game.Perform("Wait");
    EXPECT_THAT(HearOut(2), ElementsAre("Tutorial2_2"));
    game.Perform("West");
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentCell()->x, 5);
}

TEST_F(TutorialTest, TheLookReminderPlaysOnceInASave) {
    for (const std::size_t chats : {2, 0}) {
        game.EnterDungeon("Woods1_Easy");
        game.Wait(3);
        Hero().AddPart("Tutorial3Manager");
        for (int turn = 0; turn < 2; ++turn) Hero().FireEvent("BeginTurn");
        EXPECT_EQ(HearOut().size(), chats);
        EXPECT_FALSE(TutorialArrow::IsShown("YellowTutorialArrow"));
    }
}

}  // namespace
}  // namespace QuillonAdventures
