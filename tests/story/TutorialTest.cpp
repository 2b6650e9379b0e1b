/*
 * Plays the lessons taught in the dungeon and checks which controls answer, which dialogs are
 * heard and where the verse stands on the screen. The tests enter a dungeon first and then act
 * through its hero; those for the later lessons add the lesson's manager to the hero by hand.
 * VerseTest measures the scene's objects against the frame, once as a phone and once as a desktop.
 */
#include <set>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/render/Text.h"
#include "presentation/AssetManager.h"
#include "presentation/DumbSprite.h"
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
    // None of the three actions may cost a turn while the lesson has not yet handed them over.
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
    // Put back before the checks, as later tests in the process may need the same dialog.
    lines = kept;
    EXPECT_THAT(heard, ElementsAre("Tutorial1_1"));
    EXPECT_THAT(log.Errors, ElementsAre(testing::HasSubstr(R"(There is no dialog "Tutorial1")")));
}

TEST_F(TutorialTest, TheAmbushHoldsTheHeroUntilTheyWait) {
    game.EnterDungeon("Woods1_Easy");
    const Map& map = *AdventureController::Controller()->CurrentMap;
    for (Cell* cell : map.AllCells()) {
        // Loops over a copy, since destroying an actor can change the cell's own list.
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
    // The hero stood at x = 5 and went east to 6; the pause gives a forbidden step back time to
    // show as 5.
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentCell()->x, 6);

    game.Perform("Wait");
    EXPECT_THAT(HearOut(2), ElementsAre("Tutorial2_2"));
    game.Perform("West");
    game.Wait(0.5f);
    EXPECT_EQ(Hero().CurrentCell()->x, 5);
}

TEST_F(TutorialTest, TheLookReminderPlaysOnceInASave) {
    // Both passes share one save: the first entry hears two dialogs, the second none, though the
    // manager is added anew.
    for (const std::size_t chats : {2, 0}) {
        game.EnterDungeon("Woods1_Easy");
        game.Wait(3);
        Hero().AddPart("Tutorial3Manager");
        for (int turn = 0; turn < 2; ++turn) Hero().FireEvent("BeginTurn");
        EXPECT_EQ(HearOut().size(), chats);
        EXPECT_FALSE(TutorialArrow::IsShown("YellowTutorialArrow"));
    }
}

// The verse's lines start at one left edge, left of the middle of the frame and its rules; a phone letters them as
// large as lets the longest end where the rules end on the right, a desktop at the usual size.
class VerseTest : public StoryTest, public testing::WithParamInterface<bool> {
protected:
    // GetParam is static, so it can be asked before the base that starts the game is built.
    VerseTest() : StoryTest({.Phone = GetParam()}) {}
};

TEST_P(VerseTest, TheLinesStandBetweenTheRules) {
    game.EnterDungeon("Tutorial1");
    game.Wait(3);
    ASSERT_EQ(Rules::IsSmallFormFactor(), GetParam());
    const engine::Object frame = engine::Object::Find("_!_tile0");
    ASSERT_TRUE(frame);
    const Vector3 middle = frame.Position();
    // Objects that share an x count once, and the set's order lets the check below list the
    // positions from left to right.
    std::set<float> ruleEnds;
    float longest = 0, scale = 0, rulesEnd = 0;
    int lines = 0;
    for (const engine::Object object : engine::Object::All()) {
        if (object.Name() == "_!_tile1" || object.Name() == "_!_tile2") ruleEnds.insert(object.Position().x - middle.x);
        if (const auto* flowers = object.Get<DumbSprite>()) {
            // The position is taken as the sprite's middle, so half the width reaches its right
            // end; the maximum keeps the end farthest right.
            rulesEnd = std::max(rulesEnd, object.Position().x - middle.x + flowers->Width / 2.0f);
        }
        const auto* text = object.Get<engine::Text>();
        if (!text ||
            !std::set<std::string_view>{"There once was an island called Tog,",
                                        "Where Togfolk chased sheep through the fog,", "They laughed on the double,",
                                        "And never made trouble,", "Until they met Pobbgi of Pobb."}
                 .contains(text->GetText()))
            continue;
        SCOPED_TRACE(text->GetText());
        ++lines;
        EXPECT_FLOAT_EQ(object.Position().x - middle.x, -340);
        longest = std::max(longest, text->Width() * object.WorldScale().x);
        scale = object.WorldScale().x;
    }
    // A line whose words differ from the list above is skipped, so without this count its checks
    // would be passed over unnoticed.
    EXPECT_EQ(lines, 5);
    EXPECT_THAT(ruleEnds, ElementsAre(-296, 0, 311));
    if (GetParam()) {
        // The longest line ends where the right rule's outer tulip begins, this far in from the rule's end.
        constexpr float TulipLength = 26;
        // If the rules ended at 350, the longest line would have to be 664 wide: -340 + 664 = 324
        // = 350 - 26.
        EXPECT_NEAR(-340 + longest, rulesEnd - TulipLength, 0.01f);
        // rulesEnd starts at 0, so this also proves that a flower sprite was found.
        EXPECT_GT(rulesEnd, 311);
    } else {
        const engine::Object usual = AssetManager::MediumFontInstance();
        EXPECT_FLOAT_EQ(scale, usual.WorldScale().x);
        usual.Destroy();
    }
}

// Bool gives false and true, which the lambda turns into the test names' endings, Desktop and
// Phone.
INSTANTIATE_TEST_SUITE_P(, VerseTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

}  // namespace
}  // namespace QuillonAdventures
