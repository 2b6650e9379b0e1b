#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>
#include <variant>

#include "core/BareScene.h"
#include "core/DataNumbers.h"
#include "core/GameState.h"
#include "core/Ticks.h"
#include "core/rules/SavedValues.h"
#include "engine/storage/Files.h"
#include "playtest/Commands.h"
#include "support/GameTest.h"
#include "town/TownController.h"

namespace QuillonAdventures {
namespace {

using testing::HasSubstr;

// A catalogue with one thing of each kind that a save lists, and things of none.
class SaveValuesTest : public BareScene {
protected:
    SaveValuesTest() {
        ActorFactory::ReadBlueprints(R"(<objects>
            <object Name="TownGoat"><part Name="TownBrain"/></object>
            <object Name="Rock"><part Name="Building"/><tag Name="BuildTime" Value="60"/>
                <property Name="JobRockBreak" ID="RockBreak" Handler="RockBreak_" Duration="10m" Cost=""/></object>
            <object Name="Bow"><tag Name="IsWeapon" Value="true"/></object>
            <object Name="Milk"><tag Name="IsConsumable" Value="true"/></object>
            <object Name="GoatDoor"/>
            <object Name="Boss"><part Name="Combat" Health="50"/></object>
        </objects>)");
    }

    std::filesystem::path Slot0 = saves / "saveslot0.json";
    std::filesystem::path LastGood = saves / "saveslot0.json.lastgood";
};

std::string Contents(const std::filesystem::path& file) { return engine::Files::Read(file, engine::Files::Kind::Save); }

using Saved = std::variant<int, std::string>;
constexpr int Least = std::numeric_limits<int>::min();

struct SavedCase {
    std::string Key;
    Saved Value;
    std::optional<Saved> Loaded;  // none: the save is damaged
};

// Each kind of value a save holds, beside what the game stores there, and what a load makes of it: set right with one
// warning, or the damaged-save way, which leaves no game current and the file as it was.
TEST_F(SaveValuesTest, EachValueIsHeldToWhatTheGameStoresUnderItsKey) {
    const SavedCase cases[] = {
        // Numbers, brought into the range that play reaches.
        {"UPG_MOREXP", 50'000'000, 5},
        {"UPG_MOREHP", -10, 0},
        {"UPG_SHRINES", 2147483647, 5},
        {"UPG_CHEAP", 5, 5},
        {"TownTutorialStage", -1, 0},
        {"TownTutorialStage", Least, 0},
        {"TownTutorialStage", 73, 73},
        {"TownTutorialStage", -4000, -4000},  // inserted later
        {"TownTutorialStage", -4001, 0},
        {"Farmer_Level", 2147483647, 10},
        {"Wizard_Level", 0, 1},
        {"Level_Farm", Least, 1},
        {"Level_Farm", 2147483647, 11},
        {"Gold", Least, 0},
        {"Gold", 2147483647, 2147483647},
        {"Count_Farm", -1, 0},
        {"_BID", -5, 0},
        {"DW_WOODS1", 7, 1},
        {"Woods1_MegaChest", -1, 0},
        {"ConsumableTutorial", 3, 2},
        {"QS_POBB1", 7, 2},
        {"QS_POBB1", -1, 0},
        {"Mystery", Least, Least},
        // Lists, which keep only the names of their kind.
        {"UnlockedVillagers", "TownGoat,GoatDoor,Boss,Nobody", "TownGoat"},
        {"UnlockedVillagers", "TownGoat", "TownGoat"},
        {"Buildings", ",2.9.Rock.0,3.9.Boss.1,4.4.TownGoat.2,x.y", ",2.9.Rock.0"},
        {"ItemInventory", "~Bow~GoatDoor~Milk", "~Bow~Milk"},
        {"UnlockedItems", "Bow,Rock", "Bow"},
        {"ConsumableInventory", "Milk:3,Rock:2,4:4", "Milk:3"},
        {"Mystery", "GoatDoor", "GoatDoor"},
        // Choices.
        {"Handedness", "Up", "Right"},
        {"Difficulty", "Savage", "Savage"},
        {"Difficulty", "Nightmare", "Hard"},
        {"Difficulty", "easy", "Hard"},
        {"Farmer_Sel_5", "B", "B"},
        {"Farmer_Sel_5", "AB", ""},  // both at once, which the town never offers
        {"Farmer_Sel_5", "C", ""},
        {"Wizard_Sel_9", "9A", "9A"},
        // Longer than any game's.
        {"TownGround", std::string(Rules::LongestSavedText + 1, '1'), std::nullopt},
    };
    for (const auto& [key, value, loaded] : cases) {
        SCOPED_TRACE(testing::Message() << key << " "
                                        << (value.index() ? std::get<1>(value).substr(0, 60)
                                                          : std::to_string(std::get<0>(value))));
        GameState state;
        state.SetInt("Game1", 1);
        value.index() ? state.SetString(key, std::get<1>(value)) : state.SetInt(key, std::get<0>(value));
        ASSERT_TRUE(state.Save("saveslot0.json"));
        Rules::CloseGame();
        const Log::Recorder log;
        if (!loaded) {
            EXPECT_THAT([] { Rules::LoadGame(0); },
                        testing::ThrowsMessage<engine::Error>(HasSubstr("saveslot0.json is damaged: " + key)));
            EXPECT_EQ(Rules::currentState(), nullptr);
            EXPECT_EQ(Contents(Slot0), state.ToJson());
            continue;
        }
        Rules::LoadGame(0);
        if (loaded->index()) {
            EXPECT_EQ(Rules::GetGamestateString(key), std::get<1>(*loaded));
        } else {
            EXPECT_EQ(Rules::GetGamestateInt(key), std::get<0>(*loaded));
        }
        if (*loaded == value) {
            EXPECT_THAT(log.Warnings, testing::IsEmpty());
        } else {
            ASSERT_EQ(log.Warnings.size(), 1u);
            EXPECT_THAT(log.Warnings[0], HasSubstr("saveslot0.json holds what the game never stores"));
        }
    }
}

// The town's records, each entry held to what play writes there and to the rest of the save: the town has buildings
// 0 and 1, and has completed POBB1. What is set right is told in one warning at load, and is gone from the next save.
TEST_F(SaveValuesTest, TheTownsRecordsHoldOnlyWhatPlayWrites) {
    const auto now = std::chrono::system_clock::now();
    engine::Time::Restart([now] { return now; });
    const auto at = [](std::int64_t seconds) { return std::to_string(Ticks::Now() + seconds * Ticks::PerSecond); };
    const std::string end = "3155378975999999999";  // the last instant of the year 9999
    const std::string ground(TownController::MapWidth * 2 * TownController::MapHeight, '2');
    const struct {
        std::string Key, Saved, Loaded;
    } cases[] = {
        {"Buildings", ",2.9.Rock.0,3.59.Rock.1,29.2.Rock.2", ",2.9.Rock.0,3.59.Rock.1,29.2.Rock.2"},
        {"Buildings", ",2.9.Rock.0,30.9.Rock.1,2.60.Rock.2,5.1.Rock.3,-1.9.Rock.4,5.5.Rock.0,5.5.Rock,a.b.Rock.6",
         ",2.9.Rock.0"},
        // Buildings take no longer than their blueprint's time, and are of the town.
        {"BCTimes", "0=" + at(60), "0=" + at(60)},
        {"BCTimes", "0=" + end + ",1=" + at(-5), "0=" + at(60) + ",1=" + at(-5)},
        {"BCTimes", "7=" + at(10) + ",1=soon,1", ""},
        // Jobs, which are the town's, at a building of its own each, for no longer than the job takes.
        {"RunningJobs", "|RockBreak:g1:" + at(600) + ":0", "|RockBreak:g1:" + at(600) + ":0"},
        {"RunningJobs", "|RockBreak:g1:" + end + ":0", "|RockBreak:g1:" + at(600) + ":0"},
        {"RunningJobs",
         "|Dig:g1:" + at(1) + ":0|RockBreak:g2:" + at(1) + ":9|RockBreak:g3:" + at(1) + ":1|RockBreak:g4:" + at(1) +
             ":1|RockBreak:g5",
         "|RockBreak:g3:" + at(1) + ":1"},
        // Quests under way, which are not done already and are listed once.
        {"ActiveQuests", "[Goat1][POBB1][Goat1][Tree1]", "[Goat1][Tree1]"},
        // Treasures, which come back within the longest wait.
        {"RNodes", "0-" + at(60) + "-Gold-Y", "0-" + at(60) + "-Gold-Y"},
        {"RNodes", "0-" + end + "-Gold-Y,1-soon,2-" + at(1) + "-Ore", "0-" + at(LongestWait) + "-Gold-Y"},
        // Ground of the tiles that there are, one for each cell.
        {"TownGround", ground, ground},
        {"TownGround", "1?W" + ground, "11W" + ground.substr(3)},
    };
    for (const auto& [key, saved, loaded] : cases) {
        SCOPED_TRACE(key + " " + saved.substr(0, 80));
        GameState state;
        state.SetString("Buildings", ",2.9.Rock.0,3.9.Rock.1");
        state.SetString("CompletedQuests", ",POBB1");
        state.SetString(key, saved);
        ASSERT_TRUE(state.Save("saveslot0.json"));
        Rules::CloseGame();
        const Log::Recorder log;
        Rules::LoadGame(0);
        EXPECT_EQ(Rules::GetGamestateString(key), loaded);
        EXPECT_EQ(log.Warnings.size(), saved == loaded ? 0u : 1u);
        Rules::FlushPrefs();
        EXPECT_EQ(GameState::FromJson(Contents(Slot0)).GetString(key, "none"), loaded);
    }
}

// The warning names every value set right, up to a few.
TEST_F(SaveValuesTest, ManyValuesSetRightMakeOneWarning) {
    GameState state;
    for (int n = 0; n < 20; ++n) state.SetInt(fmt::format("UPG_{}", n), -n - 1);
    state.SetString("UnlockedVillagers", "GoatDoor,Boss");
    state.Save("saveslot0.json");
    const Log::Recorder log;
    Rules::LoadGame(0);
    ASSERT_EQ(log.Warnings.size(), 1u);
    EXPECT_THAT(log.Warnings[0], HasSubstr("UPG_0 -1 is now 0; UPG_1 -2 is now 0;"));
    EXPECT_THAT(log.Warnings[0], HasSubstr("and 17 more"));
    EXPECT_EQ(Rules::GetUpgradeLevel("7"), 0);
    EXPECT_EQ(Rules::GetGamestateString("UnlockedVillagers"), "");
}

// A load replaces the backup only once its game has played: a load that is refused, or a game that dies on its way
// in, leaves the last good game beside the slot.
TEST_F(SaveValuesTest, TheBackupOutlivesALoadThatFailsOrCrashes) {
    Rules::SetResource("Gold", 100);
    Rules::LoadGame(0);
    Rules::LoadedGameProven();
    const std::string good = Contents(LastGood);
    EXPECT_THAT(good, HasSubstr("100"));

    Rules::SetResource("Gold", 200);
    const pid_t player = fork();
    ASSERT_GE(player, 0);
    if (player == 0) {
        Rules::LoadGame(0);
        raise(SIGKILL);  // as a crash before the town is reached
    }
    int status = 0;
    waitpid(player, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(Contents(LastGood), good);

    // Loaded, and then another game before this one played.
    Rules::LoadGame(0);
    Rules::ResetGame();
    Rules::LoadedGameProven();
    EXPECT_EQ(Contents(LastGood), good);

    engine::Files::Write(Slot0, "{ torn");
    EXPECT_THROW(Rules::LoadGame(0), engine::Error);
    Rules::LoadedGameProven();
    EXPECT_EQ(Contents(LastGood), good);

    Rules::SetResource("Gold", 300);
    const std::string played = Contents(Slot0);
    Rules::LoadGame(0);
    EXPECT_EQ(Contents(LastGood), good);
    Rules::LoadedGameProven();
    EXPECT_EQ(Contents(LastGood), played);
}

// The copy's failure is told by the files, once, and not again by the slots.
TEST_F(SaveValuesTest, ABackupThatCannotBeWrittenIsToldOnce) {
    std::filesystem::create_directories(LastGood / "inside");
    Rules::LoadGame(0);
    const Log::Recorder log;
    Rules::LoadedGameProven();
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_FALSE(Rules::LastSaveFailed());
}

class SavedGameTest : public GameTest {
protected:
    std::filesystem::path Slot0 = engine::Files::SaveFolder() / "saveslot0.json";

    void Continue() {
        game.Restart();
        game.Wait(0.3f);
        game.Press("b1");
        game.Press("b1");
        game.Await("the town", [] { return TownController::Instance && TownController::Instance->bStarted; });
        game.Step(2);
    }
};

// What a campaign of the game's own wrote loads as it was, with no word, and is the backup once the town runs.
TEST_F(SavedGameTest, ACampaignsOwnSaveLoadsAsItWasWritten) {
    Playtest::Report report;
    Playtest::RunCampaign(game, report, "Easy", "Woods1");
    const std::string written = Contents(Slot0);
    ASSERT_THAT(written, HasSubstr("DW_WOODS1"));
    const Log::Recorder log;
    Rules::CloseGame();
    Rules::LoadGame(0);
    EXPECT_EQ(Rules::currentState()->ToJson(), written);
    EXPECT_THAT(log.Warnings, testing::IsEmpty());

    Continue();
    EXPECT_EQ(Contents(engine::Files::SaveFolder() / "saveslot0.json.lastgood"), written);
}

// Names of the wrong kind, which once took the town down on every Continue, are dropped and the town plays on.
TEST_F(SavedGameTest, ATownThatNamesTheWrongThingsPlaysOn) {
    game.NewGame();
    game.EnterTown();
    Rules::SetGamestateString("UnlockedVillagers", "TownGoat,GoatDoor,Boss_Ignis,GreenSlimePuddle");
    Rules::SetGamestateString("Buildings",
                              Rules::GetGamestateString("Buildings") + ",5.5.WonderDoor.900,6.6.BlackSlimePuddle.901");
    Rules::SetGamestateInt("Farmer_Level", 2147483647);
    Rules::SetGamestateInt("TownTutorialStage", -1);
    const Log::Recorder log;
    Continue();
    const auto setRight = std::ranges::find_if(log.Warnings, [](const std::string& warning) {
        return warning.starts_with("saveslot0.json holds what the game never stores");
    });
    ASSERT_NE(setRight, log.Warnings.end());
    EXPECT_THAT(*setRight, HasSubstr("TownTutorialStage -1 is now 0"));
    EXPECT_THAT(*setRight, HasSubstr("\"GoatDoor\" is not a villager"));
    EXPECT_EQ(std::ranges::count_if(log.Warnings, [](const std::string& w) { return w.starts_with("saveslot0"); }), 1);
    EXPECT_EQ(Rules::GetGamestateString("UnlockedVillagers"), "TownGoat");
    EXPECT_THAT(Rules::GetGamestateString("Buildings"), testing::Not(HasSubstr("Door")));
    EXPECT_EQ(Rules::GetGamestateInt("Farmer_Level"), 10);
    EXPECT_GE(TownController::TutorialStage(), 0);
}

}  // namespace
}  // namespace QuillonAdventures
