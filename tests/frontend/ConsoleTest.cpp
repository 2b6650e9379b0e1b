
#include "core/Rules.h"
#include "engine/input/Input.h"
#include "frontend/debug/DebugConsole.h"
#include "heroes/ClassManager.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

class ConsoleTest : public GameTest {
protected:
    static std::string ReplyTo(std::string_view line) {
        DebugConsole::Execute(line);
        return DebugConsole::Instance().Messages.back().Text;
    }

    // Refusals and failures are allowed; crashes and hangs are not.
    void TryEveryCommand() {
        Log::Recorder failures;
        const std::vector<std::string> words = DebugConsole::Instance().Commands.Keys();
        EXPECT_EQ(words.size(), 49u);
        for (const std::string& word : words) {
            if (word == "die" || word == "win") continue;  // they would end the scene for the others
            for (const char* arguments : {"", " nonsense", " nonsense -x", " 3 3"}) {
                DebugConsole::Execute(word + arguments);
                game.Step(2);
            }
        }
        for (const char* word : {"win", "die"}) DebugConsole::Execute(word);
        game.Wait(2);
    }
};

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsOnTheTitle) {
    TryEveryCommand();
    EXPECT_FALSE(Rules::AnySlotExists());
}

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsInTheTown) {
    game.NewGame();
    game.EnterTown();
    TryEveryCommand();
}

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsInADungeon) {
    game.NewGame();
    game.EnterDungeon("Woods1_Easy");
    TryEveryCommand();
}

TEST_F(ConsoleTest, RepliesAndRefusals) {
    EXPECT_EQ(ReplyTo("addresource Gold 5"), "addresource needs a loaded game");
    game.NewGame();
    Rules::SetResource("Gold", 0);
    EXPECT_EQ(ReplyTo("  addresource   Gold 500 "), "500 resource Gold added");
    EXPECT_EQ(ReplyTo("addresource Gold"), "AddResource <resource> <amount>");
    EXPECT_EQ(ReplyTo("Sys"), "*** Unknown Command: Sys ***");
    EXPECT_EQ(ReplyTo("stage 4"), "stages from 2 on need the town");
    EXPECT_EQ(Rules::GetResource("Gold"), 500);
    ReplyTo("loadscene Nowhere");
    EXPECT_EQ(engine::Scene::Requested(), "");
    ReplyTo("loadscene Main Menu");
    EXPECT_EQ(engine::Scene::Requested(), "Main Menu");
}

TEST_F(ConsoleTest, StageRebuildsTheCampaignAndKeepsTheTown) {
    game.NewGame("Savage");
    game.EnterTown();
    const std::string buildings = Rules::GetGamestateString("Buildings");
    EXPECT_EQ(ReplyTo("stage 6"), "stage set to 6");
    EXPECT_TRUE(Rules::WonDungeon("Swamp2"));
    EXPECT_FALSE(Rules::WonDungeon("Swamp3"));
    EXPECT_EQ(TownController::TutorialStage(), 46);
    EXPECT_TRUE(ClassManager::IsClassUnlocked("Vampire"));
    EXPECT_FALSE(ClassManager::IsClassUnlocked("Wizard"));
    EXPECT_EQ(Rules::GetDifficulty(), "Savage");
    EXPECT_EQ(Rules::GetGamestateString("Buildings"), buildings);
}

TEST_F(ConsoleTest, TypedLinesRunAndComeBackFromTheHistory) {
    game.NewGame();
    Rules::SetResource("Ore", 0);
    DebugConsole::SetOpen(true);
    game.Step();
    engine::Input::Post(engine::Input::TextEvent{"addresource Ore 2"});
    game.Step();
    for (const auto key : {engine::Key::Return, engine::Key::UpArrow, engine::Key::Return}) game.PressKey(key);
    EXPECT_EQ(Rules::GetResource("Ore"), 4);
    game.PressKey(engine::Key::Return);
    EXPECT_FALSE(DebugConsole::IsOpen());
}

TEST_F(ConsoleTest, EveryButtonOfTheTownsDebugMenuWorks) {
    game.NewGame();
    game.EnterTown();
    ViewManager& views = *ViewManager::Manager;
    for (const std::string& command : views["Debug"].Controls().Keys()) {
        views.SetView("Debug");
        views.FireCommand(command);
    }
    EXPECT_TRUE(Rules::WonDungeonWithEveryClass("Hills3"));
    EXPECT_GE(Rules::GetResource("Gold"), 100000);
    EXPECT_NE(TownController::Instance->FindBuilding("Forge"), nullptr);
}

}  // namespace
}  // namespace QuillonAdventures
