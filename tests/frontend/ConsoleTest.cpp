
/*
 * Runs lines through the debug console on the title, in the town and in a dungeon, and compares
 * the replies, the logged errors and the game state that result. A command that succeeds leaves
 * its reply as the newest console message, while one that fails logs an error, so the tests read
 * either the message list or a log recorder. Three tests share one sweep over the whole command
 * table and differ only in what their scene lacks. The rest cover single commands, the message
 * list, the history, the keys and the two debug menus.
 */
#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/input/Input.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "frontend/debug/DebugConsole.h"
#include "heroes/ClassManager.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "town/quests/QuestManager.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

class ConsoleTest : public GameTest {
protected:
    // The reply is whatever message is newest once the line has run. A command that fails adds no
    // reply, so this then gives the echoed line, ">>> " and the text.
    static std::string ReplyTo(std::string_view line) {
        DebugConsole::Execute(line);
        return DebugConsole::Instance()._messages.back().text;
    }

    // TryEveryCommand skips these in its main loop and runs them at the end, in this order.
    static constexpr std::array<std::string_view, 4> Enders{"godown", "win", "die", "forceimport"};

    // Crashes and hangs are never allowed, and the only errors are refusals: of a command that needs what this scene
    // lacks (`missing`), and of the bad words it was given.
    void TryEveryCommand(const std::vector<std::string_view>& missing) {
        Log::Recorder log;
        const std::vector<std::string> words = DebugConsole::Instance()._cmdTable.Keys();
        // A command added to the table or taken from it must change this count. The loop below
        // picks up a new word by itself, so its refusals have to be among those that IsRefusal
        // knows.
        EXPECT_EQ(words.size(), 49u);
        for (const std::string& word : words) {
            // They end the scene, or use up the dungeon's levels, for the others.
            if (std::ranges::count(Enders, word) > 0) continue;
            // Each text starts with a space because it is joined straight to the word: "additem"
            // and " 3 3" run as "additem 3 3". The four cover no words, one bad word, two bad
            // words, and two numbers where names may be wanted.
            for (const char* arguments : {"", " nonsense", " nonsense -x", " 3 3"}) {
                // Errors from here on belong to this line, including those that turn up only
                // during the steps after it. An error left for a later round would be held against
                // the wrong command.
                const std::size_t before = log.Errors.size();
                DebugConsole::Execute(word + arguments);
                game.Step(2);
                // One may take the hero down a level; the next waits until the hero has arrived.
                game.Until([] {
                    // Where no dungeon runs this holds at once, so the title and the town do not
                    // wait.
                    const AdventureController* run = AdventureController::Controller();
                    return !run || (run->bStarted && run->Player() && run->Player()->CurrentCell());
                });
                for (std::size_t error = before; error < log.Errors.size(); ++error) {
                    EXPECT_TRUE(IsRefusal(log.Errors[error], word, arguments, missing)) << log.Errors[error];
                }
            }
        }
        // Last, those that end the scene, which may only refuse what this scene lacks.
        const std::size_t before = log.Errors.size();
        // These run with no steps between them, so an error that comes during the wait cannot be
        // tied to one of them. It passes if it is a fair refusal of any of the four.
        for (const std::string_view word : Enders) DebugConsole::Execute(word);
        game.Wait(2);
        for (std::size_t error = before; error < log.Errors.size(); ++error) {
            EXPECT_TRUE(std::ranges::any_of(Enders, [&](std::string_view word) {
                return IsRefusal(log.Errors[error], std::string(word), "", missing);
            })) << log.Errors[error];
        }
    }

    // Builds each refusal that would be fair for this line and looks for the error among them,
    // whole text against whole text. For "additem" with " nonsense", one of them is: The console
    // command "additem nonsense" failed: There is no blueprint nonsense. An error that merely
    // contains such words does not pass.
    static bool IsRefusal(const std::string& error, const std::string& word, std::string_view arguments,
                          const std::vector<std::string_view>& missing) {
        const std::string failed = fmt::format("The console command \"{}{}\" failed: ", word, arguments);
        std::vector<std::string> refusals;
        for (const std::string_view need : missing) refusals.push_back(failed + fmt::format("{} needs {}", word, need));
        for (const char* missingWord : {"word 1 is missing", "word 2 is missing"})
            refusals.push_back(failed + missingWord);
        for (const std::string& bad : engine::Split(arguments, ' ')) {
            // The space that starts the arguments makes an empty first piece, which is no word
            // that a command could complain of.
            if (bad.empty()) continue;
            refusals.push_back(failed + fmt::format("There is no blueprint {}", bad));
            refusals.push_back(
                failed +
                fmt::format("There is no resource {}; there are Gold, Jewel, Lumber, Ore, Ingot and Planks", bad));
            refusals.push_back(failed + fmt::format("Unknown encounter table: {}", bad));
            refusals.push_back(failed + fmt::format("\"{}\" is not a whole number", bad));
            refusals.push_back(failed + fmt::format("There is no dialog \"{}\", or it has no lines", bad));
            // This one is logged without the words about a failed command, so it is matched
            // without that prefix.
            refusals.push_back(fmt::format("The quest {} has no record", bad));
        }
        return std::ranges::count(refusals, error) > 0;
    }
};

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsOnTheTitle) {
    TryEveryCommand({"a loaded game", "the town", "a running dungeon"});
    // With no game loaded, none of the commands may have left a save behind.
    EXPECT_FALSE(Rules::AnySlotExists());
}

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsInTheTown) {
    game.NewGame();
    game.EnterTown();
    {
        const Log::Recorder refused;
        // The town is there, so the refusal must come from the range of the stage and not from a
        // missing scene.
        EXPECT_FALSE(DebugConsole::Execute("tutstage -1"));
        EXPECT_THAT(refused.Errors, testing::ElementsAre(testing::HasSubstr(
                                        "TownTutorialStage takes 0 to 73 or another stage of the story, not -1")));
    }
    TryEveryCommand({"a running dungeon"});
}

TEST_F(ConsoleTest, EveryCommandSurvivesBadWordsInADungeon) {
    game.NewGame();
    game.EnterDungeon("Woods1_Easy");
    TryEveryCommand({"the town"});
}

TEST_F(ConsoleTest, RepliesAndFailures) {
    {
        Log::Recorder failures;
        // No game is loaded yet, so even the well-formed "addresource Gold 5" fails, though a line
        // like it succeeds after NewGame below. Each failure logs one error and leaves its echo as
        // the newest message.
        for (const char* line : {"addresource Gold 5", "tutstage", "iap_buy", "sethealth 3"}) {
            EXPECT_FALSE(DebugConsole::Execute(line)) << line;
            EXPECT_EQ(DebugConsole::Instance()._messages.back().ToGUIString(), fmt::format(">>> {}", line));
        }
        EXPECT_THAT(failures.Errors, testing::SizeIs(4));
    }
    const std::vector<std::string> words = DebugConsole::Instance()._cmdTable.Keys();
    // The keys are not sorted, as "/?" would then stand before "loadscene".
    EXPECT_EQ(words.front(), "loadscene");
    EXPECT_EQ(words.back(), "/?");
    game.NewGame();
    Rules::SetResource("Gold", 0);
    // Spaces around and between the words do not count.
    EXPECT_EQ(ReplyTo("  addresource   Gold 500 "), "500 resource Gold added");
    // A line with too few words for this command is answered with its usage, as a reply and not as
    // a failure.
    EXPECT_EQ(ReplyTo("addresource Gold"), "AddResource <resource> <amount>");
    EXPECT_EQ(ReplyTo("Sys"), "*** Unknown Command: Sys ***");
    EXPECT_EQ(ReplyTo("stage 4"), "stages from 2 on need the town");
    EXPECT_EQ(Rules::GetResource("Gold"), 500);
    // An unknown scene must leave no request behind. The name asked for next has a space in it,
    // and both of its words must arrive as one name.
    ReplyTo("loadscene Nowhere");
    EXPECT_EQ(engine::Scene::Requested(), "");
    ReplyTo("loadscene Main Menu");
    EXPECT_EQ(engine::Scene::Requested(), "Main Menu");
    game.Step();
    EXPECT_EQ(ReplyTo("forceimport"), "re-imported");
    EXPECT_EQ(engine::Scene::Requested(), "Main Menu");
}

// A number out of its range is refused, saying what the range is, and so is a name of the wrong kind for its list,
// by the table that checks a save as it is loaded; none of them changes anything.
TEST_F(ConsoleTest, NumbersOutOfRangeAreRefusedAndNothingChanges) {
    game.NewGame();
    game.EnterDungeon("Woods1_Easy");
    // A reference to the live part, while the damage is copied, so the comparison at the end sees
    // any change made in between.
    const Combat& hero = *AdventureController::Player()->GetPart<Combat>();
    const std::pair damage{hero.LowDamage, hero.HighDamage};
    // The 10 shows in the refusals below: adding 2147483647 would give 2147483657, and adding
    // -2147483648 gives -2147483638. The first is more than an int holds, so the sum must be made
    // in a wider type for the message to come out right.
    Rules::SetResource("Gold", 10);
    // The text of the save is kept from before the refusals, so that a change which reached only
    // the file would show as well.
    const std::string saved =
        engine::Files::Read(engine::Files::SaveFolder() / Rules::SaveFileName(0), engine::Files::Kind::Save);
    const Log::Recorder log;
    for (const auto& [line, refusal] : {
             // Only the first entry spells out std::pair: the type of the list is deduced from it,
             // and the bare braces after it are converted to that type.
             std::pair{"setdamage 2147483647,1,1,1,1", "goes beyond 0 to 1666"},
             {"setdamage -5,-5,-5,-5,-5", "goes beyond 0 to 1666"},
             {"setdamage 2-10001", "goes beyond 0 to 10000"},
             {"sethealth 99999999999", "is not a whole number from -2147483648 to 2147483647"},
             {"sethealth -2147483648", "goes beyond -1000000 to 1000000"},
             {"consumable Object", "Object is not an item: it has no Image"},
             {"stage -2147483648", "goes beyond -32768 to 32767"},
             {"addresource Gold -2147483648", "Gold takes 0 to 2147483647, not -2147483638"},
             {"addresource Gold 2147483647", "Gold takes 0 to 2147483647, not 2147483657"},
             {"addresource Gld 5", "There is no resource Gld"},
             {"setintpref Jewel -1", "Jewel takes 0 to 2147483647, not -1"},
             {"setintpref UPG_CHEAP 6", "UPG_CHEAP takes 0 to 5, not 6"},
             {"setintpref TownTutorialStage 40000",
              "TownTutorialStage takes 0 to 73 or another stage of the story, not 40000"},
             {"setintpref TownTutorialStage -1",
              "TownTutorialStage takes 0 to 73 or another stage of the story, not -1"},
             {"setintpref UPG_MOREXP 50000000", "UPG_MOREXP takes 0 to 5, not 50000000"},
             {"setintpref Farmer_Level 2147483647", "Farmer_Level takes 1 to 10, not 2147483647"},
             {"setstringpref UnlockedVillagers TownGoat,GoatDoor", "only each villager, and \"GoatDoor\" is none"},
             {"setstringpref Buildings ,2.9.Rock1.0,3.9.Boss_Ignis.1",
              "only each building, and \"Boss_Ignis\" is none"},
             {"setstringpref ItemInventory ~Pitchfork~TownGoat", "only each item, and \"TownGoat\" is none"},
             {"setstringpref ActiveQuests [Goat1][Nowhere]", "only each quest, and \"Nowhere\" is none"},
             {"additem GoatDoor", "ItemInventory lists only each item, and \"GoatDoor\" is none"},
             {"unlockitem Boss_Ignis", "UnlockedItems lists only each item, and \"Boss_Ignis\" is none"},
             {"setstringpref Difficulty Nightmare", "Difficulty takes Easy, Hard or Savage, not \"Nightmare\""},
             {"setintpref Gore 2", "Gore takes 0 to 1, not 2"},
             {"setintpref DW_WOODS1 -1", "DW_WOODS1 takes 0 to 1, not -1"},
         }) {
        const std::size_t before = log.Errors.size();
        DebugConsole::Execute(line);
        game.Step(2);
        // This has to stop the test, because the next line reads the error at that index. Only the
        // first new error is compared; others may follow it.
        ASSERT_GT(log.Errors.size(), before) << line;
        EXPECT_THAT(log.Errors[before], testing::HasSubstr(refusal)) << line;
    }
    EXPECT_EQ(std::pair(hero.LowDamage, hero.HighDamage), damage);
    EXPECT_EQ(engine::Files::Read(engine::Files::SaveFolder() / Rules::SaveFileName(0), engine::Files::Kind::Save),
              saved);
    // This command writes to the settings and not to the save, and it refuses with a reply instead
    // of an error. The 100 read next is the fallback given in the call.
    EXPECT_EQ(ReplyTo("setintplayer GlobalSoundVolume 2147483647"), "not a setting that takes 2147483647");
    EXPECT_EQ(engine::Settings::GetInt("GlobalSoundVolume", 100), 100);
}

// The console shows and logs a long line cut, and keeps it whole to be typed again.
TEST_F(ConsoleTest, ALongLineIsCutWhereItIsShown) {
    game.NewGame();
    const std::string line = "additem " + std::string(100'000, 'x');
    const Log::Recorder log;
    EXPECT_FALSE(DebugConsole::Execute(line));
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_LT(log.Errors[0].size(), 500u);
    EXPECT_THAT(log.Errors[0], testing::HasSubstr("There is no blueprint xxx"));
    // The line has 8 + 100000 = 100008 bytes. The echo keeps the first 200, which are "additem "
    // and 192 times x, and then gives the full size.
    EXPECT_EQ(DebugConsole::Instance()._messages.back().ToGUIString(),
              fmt::format(">>> {}... ({} bytes)", line.substr(0, 200), line.size()));
    EXPECT_EQ(DebugConsole::Instance()._history.Fetch("", true), line);
    // A line of 319 bytes is past the 200 that are shown, yet the command still gets all of it:
    // the cut is for display alone.
    EXPECT_TRUE(DebugConsole::Execute("setstringpref Long " + std::string(300, 'y')));
    EXPECT_EQ(Rules::GetGamestateString("Long").size(), 300u);
}

TEST_F(ConsoleTest, MessagesShowByTheirKind) {
    using enum DebugConsole::MessageType;
    // After the type and the text come the form on screen and the form when copied, which differ
    // only for warnings and errors. Output gets its mark on each line; the line break at its start
    // and the last one at its end go, but the blank line inside stays.
    const std::tuple<DebugConsole::MessageType, const char*, const char*, const char*> cases[] = {
        {NORMAL, "plain", "plain", "plain"},
        {WARNING, "careful", "* careful", "[WARNING] careful"},
        {ERROR, "broken", "** broken", "[ERROR] broken"},
        {SYSTEM, " Debug Console", "#  Debug Console", "#  Debug Console"},
        {INPUT, "sys", ">>> sys", ">>> sys"},
        {OUTPUT, "\none\n\ntwo\n\n", "= one\n= \n= two\n", "= one\n= \n= two\n"},
    };
    for (const auto& [type, text, shown, copied] : cases) {
        DebugConsole::Message message(text, type);
        EXPECT_EQ(message.ToGUIString(), shown) << text;
        EXPECT_EQ(message.ToString(), copied) << text;
        EXPECT_EQ(message.color, DebugConsole::Message::DefaultColor(type));
    }
    DebugConsole::Clear();
    for (int i = 0; i < 501; ++i) DebugConsole::LogFormat("line {0}", i);
    EXPECT_EQ(DebugConsole::Instance()._messages.size(), 500u);
    EXPECT_EQ(DebugConsole::Instance()._messages.front().text, "line 1");
}

// The calls share one position in the history, so their order matters. True goes to older lines
// and false to newer ones; going back past the oldest, "a", comes round to the line being written.
// That line is remembered when it is left: "typed" returns although "b" and "a" were passed in
// meanwhile. With nothing in the history, the text given comes straight back.
TEST_F(ConsoleTest, HistoryGoesBackToTheNewestThenToTheLineBeingWritten) {
    DebugConsole::History history;
    EXPECT_EQ(history.Fetch("typed", true), "typed");
    history.Add("a");
    history.Add("b");
    EXPECT_EQ(history.Fetch("typed", false), "typed");
    EXPECT_EQ(history.Fetch("typed", true), "b");
    EXPECT_EQ(history.Fetch("b", true), "a");
    EXPECT_EQ(history.Fetch("a", true), "typed");
    EXPECT_EQ(history.Fetch("typed", true), "b");
    EXPECT_EQ(history.Fetch("b", false), "typed");
}

TEST_F(ConsoleTest, ForcingAQuestCompleteMakesItActiveOnce) {
    game.NewGame();
    game.EnterTown();
    QuestManager::AddQuest("Goat1");
    ReplyTo("completequest Goat1");
    EXPECT_TRUE(QuestManager::CompletedQuest("Goat1"));
    // The second call gives the same reply as any success, so only the count below shows that the
    // quest was not listed twice.
    EXPECT_EQ(ReplyTo("completequest Goat1"), "completed quest Goat1");
    EXPECT_EQ(std::ranges::count(QuestManager::CompletedQuests(), "Goat1"), 1);
}

TEST_F(ConsoleTest, WinWithNoRoomBesideTheHeroChangesNothing) {
    game.NewGame();
    game.EnterDungeon("Woods1_Easy");
    const std::vector<Cell*> around = AdventureController::Player()->CurrentCell()->GetAllAdjacentCells();
    // Fills what is free around the hero, so that no adjacent cell is left for a BossChest. The
    // win itself must still be reported.
    for (Cell* cell : around) {
        if (cell->IsEmpty()) cell->AddActor("BabySpider");
    }
    EXPECT_EQ(ReplyTo("win"), "Dungeon won!");
    for (const Cell* cell : around) {
        for (const Actor* actor : cell->Actors) EXPECT_NE(actor->Blueprint, "BossChest");
    }
}

TEST_F(ConsoleTest, StageRebuildsTheCampaignAndKeepsTheTown) {
    // Savage and the text of the buildings are set before the command, to see that both outlast
    // the rebuilding. Stage 6 draws its line within the swamp: Swamp2 counts as won and Swamp3
    // does not, with the Vampire unlocked and the Wizard still locked.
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
    // The text is posted and a step taken before the first Return, so that the line is there to be
    // run. That Return adds 2 Ore, the up arrow fetches the line again, and the second Return
    // brings it to 4.
    engine::Input::Post(engine::Input::TextEvent{"addresource Ore 2"});
    game.Step();
    for (const auto key : {engine::Key::Return, engine::Key::UpArrow, engine::Key::Return}) game.PressKey(key);
    EXPECT_EQ(Rules::GetResource("Ore"), 4);
    // Return with nothing typed closes the console.
    game.PressKey(engine::Key::Return);
    EXPECT_FALSE(DebugConsole::IsOpen());
}

// While the console is open the keys are its own: none opens the settings, the bag or the glass, or passes a turn.
TEST_F(ConsoleTest, TheKeysTheConsoleTakesGoNowhereElse) {
    game.EnterDungeon("Woods1_Easy");
    game.Wait(1);
    AdventureController& run = *AdventureController::Controller();
    const std::int64_t turn = run.CurrentTurn;
    DebugConsole::SetOpen(true);
    game.Step();
    for (const auto key : {engine::Key::Escape, engine::Key::I, engine::Key::L, engine::Key::E, engine::Key::D}) {
        game.PressKey(key);
        // Gives a key that slipped through the time to change the view or the turn before these
        // are compared.
        game.Wait(0.5f);
        EXPECT_EQ(game.ViewID(), "Dungeon") << engine::KeyName(key);
        EXPECT_EQ(run.CurrentTurn, turn) << engine::KeyName(key);
        EXPECT_FALSE(run.DungeonView().bTapLooking()) << engine::KeyName(key);
    }
    DebugConsole::SetOpen(false);
    game.Step();
    // Escape does open a view here once the console is closed, which shows that the loop above
    // tested a key with an effect to hold back.
    game.PressKey(engine::Key::Escape);
    EXPECT_EQ(game.ViewID(), "System");
}

TEST_F(ConsoleTest, EveryButtonOfTheTownsDebugMenuWorks) {
    game.NewGame();
    game.EnterTown();
    ViewManager& views = *ViewManager::Manager;
    for (const std::string& command : views["Debug"].Controls().Keys()) {
        // The menu is opened again for each command, since a command may leave it for the town.
        views.SetView("Debug");
        views.FireCommand(command);
    }
    views.SetView("Debug");
    views.FireCommand("Add Resources");  // "Zero Resources" came after it
    // Checked after the whole round, so no later button may undo what an earlier one gave.
    EXPECT_TRUE(Rules::WonDungeonWithEveryClass("Hills3"));
    EXPECT_GE(Rules::GetResource("Gold"), 100000);
    EXPECT_NE(TownController::Instance->FindBuilding("Forge"), nullptr);
}

// Those not taken go on to the town, which has nothing to do with them.
TEST_F(ConsoleTest, TheTownsDebugMenuTakesSomeCommandsAndAlwaysReturnsToTheTown) {
    game.NewGame();
    game.EnterTown();
    ViewManager& views = *ViewManager::Manager;
    // The menu is opened from the world map so that ending in the town cannot be a mere return to
    // the view before it.
    views.SetView("WorldMap");
    views.SetView("Debug");
    // Taken once, as the current view may change with the first command while the rest still go to
    // this menu.
    View& menu = *views.CurrentView;
    const std::pair<const char*, bool> commands[] = {
        {"Class Unlock", false}, {"Add Items", false}, {"ItemReset", false}, {"UnlockReset", false},
        {"Advance Node", false}, {"BuildAll", false},  {"Debug", true},      {"Zero Resources", true},
        {"Add Resources", true}, {"Back", true},       {"Unknown", false}};
    for (const auto& [command, handled] : commands) EXPECT_EQ(menu.OnCommand(command), handled) << command;
    EXPECT_EQ(game.ViewID(), "Town");
}

TEST_F(ConsoleTest, TheDungeonsDebugMenuCyclesTheCompassAndOffersFlightOutsideTheTutorial) {
    game.NewGame();
    engine::Settings::SetInt("CompassSize", 4);
    game.EnterDungeon("Woods1_Easy");
    ViewManager::Manager->SetView("Debug");
    game.Step();
    View& menu = *ViewManager::Manager->CurrentView;
    // Reads the button anew at each call, since its text changes. The control named "Class Unlock"
    // carries the compass caption in this menu, though the command pressed below is "CompassSize".
    const auto caption = [&] { return menu.Child<ViewGenericButton>("Class Unlock").Font().GetText(); };
    EXPECT_EQ(caption(), "Compass: No UI");
    EXPECT_TRUE(menu["Flee"].bEnabled);
    // The size goes round: from 4, shown as "No UI", one press leads to 0, shown as "Medium", and
    // the setting is stored with it.
    game.Press("CompassSize");
    EXPECT_EQ(caption(), "Compass: Medium");
    EXPECT_EQ(engine::Settings::GetInt("CompassSize"), 0);
}

}  // namespace
}  // namespace QuillonAdventures
