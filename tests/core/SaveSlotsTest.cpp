/*
 * Checks how a game reaches the disk and comes back, through GameState's JSON record, the slots of
 * Rules and the save folder kept by engine::Files. A change made through Rules goes into the game
 * in memory and from there to the slot's file, at once outside a frame and at the frame's end
 * within one; LoadGame reads the file back. Many tests spoil or block the file in between and then
 * compare memory with disk. The backup beside the slot is made by LoadedGameProven, which needs a
 * load before it.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "core/BareScene.h"
#include "core/GameState.h"
#include "core/rules/SavedValues.h"
#include "core/rules/StoredSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures {
namespace {

class SaveSlotsTest : public BareScene {
protected:
    std::filesystem::path Slot0 = saves / "saveslot0.json";
    std::filesystem::path LastGood = saves / "saveslot0.json.lastgood";

    // Leaves values of several sorts, a resource, a consumable, an item, a choice, a building time
    // and a node, so that a reset which forgets one of them is noticed. Other tests count on the
    // 250 gold and 3 milk.
    static void PlayAWhile() {
        Rules::SetResource("Gold", 250);
        Rules::AddConsumable("GoatsMilk", 3);
        Rules::UnlockItem("Bow1");
        Rules::SetHandedness("Left");
        Rules::SetBuildingConstructionEnd("3", Ticks::InSeconds(60));
        Rules::AddResourceNode("Gold", true, Ticks::Now());
    }
};

TEST(GameStateTest, KeepsItsFormatAndTheOrderOfFirstStorage) {
    GameState state;
    state.SetInt("Gold", 5);
    state.SetInt("Jewel", -1);
    state.SetInt("Gold", 7);
    state.SetString("Gold", "a \"pile\"");
    // Gold keeps its first place though it was set again after Jewel, and it stands in both lists,
    // since a text and a number may share a key.
    const std::string json =
        R"({"_strkeys":["Gold"],"_strvalues":["a \"pile\""],"_intkeys":["Gold","Jewel"],"_intvalues":[7,-1],"slot":0})";
    EXPECT_EQ(state.ToJson(), json);
    EXPECT_EQ(GameState::FromJson(json).ToJson(), json);

    // Members come in another order here, with values ahead of their keys, an unknown one among
    // them and spaces; b is the second key and gets the second value, 2.
    const GameState loose = GameState::FromJson(
        R"({ "_intvalues": [1, 2], "more": 0, "_strvalues": [], "_intkeys": ["a", "b"],"_strkeys":[] })");
    EXPECT_EQ(loose.GetInt("b", 0), 2);
}

TEST_F(SaveSlotsTest, NothingOfOneGameShowsInAnother) {
    PlayAWhile();
    // The slot has to change before the reset, or the new game would be written over slot 0.
    Rules::currentGameSlot = 1;
    Rules::ResetGame();
    EXPECT_EQ(Rules::GetResource("Gold") + Rules::GetConsumableCount("GoatsMilk"), 0);
    EXPECT_TRUE(Rules::UnlockedItems().empty() && Rules::GetResourceNodes().empty() && !Rules::BuildingBeingBuilt("3"));
    EXPECT_EQ(Rules::GetHandedness(), "Right");
    EXPECT_TRUE(Rules::HasItem("Pitchfork") && Rules::HasItem("VampireArmor1"));

    Rules::LoadGame(0);
    EXPECT_EQ(Rules::GetResource("Gold") + Rules::GetConsumableCount("GoatsMilk"), 253);
    EXPECT_TRUE(Rules::BuildingBeingBuilt("3") && Rules::GetResourceNodes().at(0).Primary);
}

TEST_F(SaveSlotsTest, ADamagedFileIsRefusedAndNothingIsTouched) {
    PlayAWhile();
    Rules::LoadGame(0);
    Rules::LoadedGameProven();
    const auto good = engine::Files::Read(LastGood, engine::Files::Kind::Save);
    // A parser that calls itself for each bracket could run out of stack on 100,000 of them.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // One half of a sound record, so that the damage in a case lies in the other half or in what
    // is added.
    const std::string texts = R"("_strkeys":[],"_strvalues":[],)";
    const std::string numbers = R"("_intkeys":[],"_intvalues":[],)";
    for (const std::string& text : std::initializer_list<std::string>{
             "", "[]", "{}", R"({"_intkeys":["a")", "{" + texts + R"("_intkeys":["a","a"],"_intvalues":[1,2]})",
             "{" + texts + R"("_intkeys":["a"],"_intvalues":["1"]})",
             "{" + texts + R"("_intkeys":["a"],"_intvalues":[3000000000]})",
             "{" + numbers + R"("_strkeys":7,"_strvalues":[]})",
             "{" + numbers + R"("_strkeys":[null],"_strvalues":["x"]})",
             // The lists must agree: no telling which value was whose.
             "{" + texts + R"("_intkeys":["a","b","c"],"_intvalues":[1,2]})",
             "{" + texts + R"("_intkeys":["a"],"_intvalues":[1,2]})", "{" + texts + R"("_intvalues":[1]})",
             "{" + texts + R"("_intkeys":["a"],"_intvalues":[1],"_intvalues":[2]})",
             R"({"_strkeys":["a"],"_strvalues":["x"],"_intkeys":[],"_intvalues":[],"_strkeys":[]})",
             // Larger than any game's save.
             "{" + texts + numbers + R"("more":")" +
                 std::string(engine::Files::LargestFile(engine::Files::Kind::Save), 'x') + "\"}",
             "{" + texts + R"("_intkeys":["a"],"_intvalues":)" + deep + "}",
             "{" + texts + numbers + R"("more":)" + deep + "}", deep}) {
        engine::Files::Write(Slot0, text);
        EXPECT_THAT([] { Rules::LoadGame(0); }, testing::ThrowsMessage<engine::Error>(testing::HasSubstr("saveslot0")))
            << text.substr(0, 80);
        std::ifstream kept(Slot0, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    }
    EXPECT_THROW(Rules::LoadGame(2), engine::Error);
    EXPECT_EQ(engine::Files::Read(LastGood, engine::Files::Kind::Save), good);
    // A refused load leaves the game that was being played current.
    EXPECT_EQ(Rules::GetResource("Gold"), 250);
}

TEST_F(SaveSlotsTest, ARecordIsWrittenToAndReadFromAFileOfTheSaveFolder) {
    GameState state;
    state.SetInt("Gold", 7);
    ASSERT_TRUE(state.Save("spare.json"));
    EXPECT_EQ(GameState::Load("spare.json").ToJson(), state.ToJson());
    EXPECT_EQ(engine::Files::Read(saves / "spare.json", engine::Files::Kind::Save), state.ToJson());
    EXPECT_THROW(GameState::Load("missing.json"), engine::Error);
}

TEST_F(SaveSlotsTest, NodesThatWereNeverReadAreNotWrittenOverTheSavedOnes) {
    Rules::SetGamestateString("RNodes", "5-0-Gold-Y");
    Rules::CloseGame();
    Rules::LoadGame(0);
    const Log::Recorder log;
    // LoadGame does not read the nodes, so at this point there is no list in memory, which differs
    // from an empty one: writing it would wipe the saved node.
    Rules::SaveResourceNodes();
    EXPECT_TRUE(log.Saw("Tried to save null resourcenodes."));
    EXPECT_EQ(Rules::GetGamestateString("RNodes"), "5-0-Gold-Y");
    Rules::LoadResourceNodes();
    Rules::SaveResourceNodes();
    EXPECT_EQ(Rules::GetGamestateString("RNodes"), "5-0-Gold-Y");
    Rules::RemoveResourceNode("5");
    EXPECT_EQ(Rules::GetGamestateString("RNodes"), "");
}

TEST_F(SaveSlotsTest, DamagedEntriesOfAListAreSkipped) {
    const Log::Recorder log;
    Rules::SetGamestateString("ConsumableInventory", "Milk,Soup:x,,Scroll:2");
    Rules::SetGamestateString("BCTimes", "1,2=soon,3=-9000000000000000000,4=100");
    Rules::SetGamestateString("RNodes", "0-5-Gold,1-x-Gold-Y,2-5-Ore-N");
    EXPECT_EQ(Rules::ConsumableInventory().size(), 1u);
    EXPECT_EQ(Rules::BuildingEndTimes().size(), 1u);
    EXPECT_EQ(Rules::GetResourceNodes().size(), 1u);
    // Two warnings for consumables, three for building times and two for nodes; the empty entry
    // between Soup and Scroll is dropped without one.
    EXPECT_EQ(log.Warnings.size(), 7u);
}

TEST_F(SaveSlotsTest, AnyChangedOrMissingBytesEitherLoadOrAreRefused) {
    const Log::Recorder log;
    PlayAWhile();
    const std::string whole = engine::Files::Read(Slot0, engine::Files::Kind::Save);
    int loaded = 0;
    for (int i = 0; i < 2000; ++i) {
        std::string damaged = whole;
        const int at = Rules::Random(0, static_cast<int>(whole.size()) - 1);
        damaged[at] = static_cast<char>(Rules::Random(0, 255));
        // Every fourth round cuts the file short and the others change one byte. Each starts from
        // whole, so damage does not add up.
        engine::Files::Write(Slot0, i % 4 == 0 ? whole.substr(0, at) : damaged);
        try {
            loaded += Rules::LoadGame(0);
        } catch (const engine::Error&) {
            continue;
        }
        // A damaged save that loads must also stand being played and saved, and the result must
        // load again.
        ASSERT_NO_THROW(PlayAWhile()) << damaged;
        ASSERT_NO_THROW(Rules::LoadGame(0)) << damaged;
    }
    // Without this, a loader that refused everything would pass.
    EXPECT_GT(loaded, 0);
}

TEST_F(SaveSlotsTest, BeingKilledWhileSavingLeavesAFileThatLoads) {
    // A long text makes each write take longer, so that more of the kills fall in the middle of
    // one.
    Rules::SetGamestateString("Notes", std::string(20'000, '1'));
    for (int round = 0; round < 200; ++round) {
        const int gold = Rules::GetResource("Gold");
        // The child gets a copy of the game and saves from it, while the parent's copy stays as it
        // was until LoadGame reads the file.
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Rules::AddResource("Gold", 1);
            raise(SIGSTOP);
            while (true) Rules::AddResource("Gold", 1);
        }
        // Wait for the first save, or on a busy machine the kill would come before any.
        waitpid(saver, nullptr, WUNTRACED);
        kill(saver, SIGCONT);
        // A random wait of 0.5 to 8 milliseconds spreads the kills over different points of a
        // save.
        std::this_thread::sleep_for(std::chrono::microseconds(Rules::Random(500, 8000)));
        kill(saver, SIGKILL);
        // Collects the dead child, so that it is certain to write no more when the file is read.
        waitpid(saver, nullptr, 0);
        ASSERT_NO_THROW(Rules::LoadGame(0));
        ASSERT_EQ(Rules::GetGamestateString("Notes").size(), 20'000u);
        // The first save was complete before the child stopped, so the file holds at least gold +
        // 1. The loaded value is the start of the next round.
        ASSERT_GT(Rules::GetResource("Gold"), gold);
    }
}

// Neither is waited on, as a pipe would keep the game waiting for a writer for ever.
TEST_F(SaveSlotsTest, ASlotThatIsNotAFileIsRefused) {
    PlayAWhile();
    const std::pair<const char*, std::function<void()>> intruders[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(Slot0.c_str(), 0600), 0); }},
        {"a folder", [&] { std::filesystem::create_directories(Slot0 / "inside"); }},
    };
    for (const auto& [intruder, make] : intruders) {
        SCOPED_TRACE(intruder);
        std::filesystem::remove_all(Slot0);
        make();
        // Whatever stands at the slot's path counts as a game, so the slot does not pass for an
        // empty one.
        EXPECT_TRUE(Rules::GameExists(0));
        EXPECT_THAT([] { Rules::LoadGame(0); }, testing::ThrowsMessage<engine::Error>(
                                                    testing::HasSubstr("saveslot0.json cannot be read: it is a")));
        EXPECT_EQ(Rules::GetResource("Gold"), 250);
    }
}

// Whatever stops the saves, the player hears of it once, and once more only if they were saved again in between.
TEST_F(SaveSlotsTest, SavesThatCannotBeWrittenAreToldOfOnce) {
    // A folder that is not empty cannot be replaced by a file, so each save fails until it is
    // removed.
    const auto block = [&] {
        std::filesystem::remove_all(Slot0);
        std::filesystem::create_directories(Slot0 / "in the way");
    };
    const Log::Recorder log;
    block();
    for (int gold = 1; gold <= 50; ++gold) Rules::SetResource("Gold", gold);
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_TRUE(Rules::LastSaveFailed());
    EXPECT_TRUE(engine::Files::UnwrittenUntold());
    engine::Files::UnwrittenTold();
    EXPECT_FALSE(engine::Files::UnwrittenUntold());
    EXPECT_EQ(Rules::GetResource("Gold"), 50);

    // One save that succeeds ends the run of failures, so the next failure is told anew.
    std::filesystem::remove_all(Slot0);
    Rules::SetResource("Gold", 51);
    EXPECT_FALSE(Rules::LastSaveFailed() || engine::Files::UnwrittenUntold());
    block();
    Rules::SetResource("Gold", 52);
    Rules::SetResource("Gold", 53);
    EXPECT_EQ(log.Errors.size(), 2u);
    EXPECT_TRUE(engine::Files::UnwrittenUntold());
    std::filesystem::remove_all(Slot0);
    // Writes what was kept back, with no new change to the game; of 52 and 53 the later is what
    // arrives.
    EXPECT_TRUE(engine::Files::WriteAgain());
    Rules::LoadGame(0);
    EXPECT_EQ(Rules::GetResource("Gold"), 53);
}

// A folder taken away in play is made again by the next write, with the files that the game had written there. One that
// cannot be made keeps what was not written, the game's and the settings, and writes it all once it can be made again.
TEST_F(SaveSlotsTest, ASaveFolderTakenAwayAndBackLosesNothing) {
    const Log::Recorder log;
    engine::Settings::SetInt("GlobalMusicVolume", 20);
    std::filesystem::remove_all(saves);
    Rules::SetResource("Gold", 10);
    EXPECT_TRUE(log.Errors.empty());
    EXPECT_TRUE(engine::Files::IsFile(Slot0)) << "made again";
    EXPECT_TRUE(engine::Files::IsFile(saves / "settings.json")) << "put back as it was";
    // The folder made again is held as the first was, so that a copy started now is refused it.
    const auto held = [this] {
        const int descriptor = open((saves / "running.lock").c_str(), O_RDONLY | O_CLOEXEC);
        // A flock belongs to the open file and not to the process, so this second opening is
        // refused the lock that the game itself holds. LOCK_NB makes it answer at once instead of
        // waiting.
        const bool taken = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        if (descriptor >= 0) close(descriptor);
        return taken;
    };
    EXPECT_TRUE(held());

    std::filesystem::remove_all(saves);
    // With a file under that name the folder cannot be made, so both the game and the setting have
    // to be kept in memory.
    std::ofstream(saves) << "a file in the folder's place";
    Rules::SetResource("Gold", 30);
    engine::Settings::SetInt("GlobalMusicVolume", 40);
    EXPECT_FALSE(log.Errors.empty());
    EXPECT_TRUE(engine::Files::UnwrittenUntold());
    EXPECT_FALSE(engine::Files::WriteAgain());

    std::filesystem::remove(saves);
    EXPECT_TRUE(engine::Files::WriteAgain());
    Rules::LoadGame(0);
    engine::Settings::Load();
    EXPECT_EQ(Rules::GetResource("Gold"), 30);
    EXPECT_EQ(engine::Settings::GetInt("GlobalMusicVolume"), 40);
    EXPECT_FALSE(engine::Files::SaveFolderTaken());
    EXPECT_TRUE(held());
}

TEST_F(SaveSlotsTest, AFailedWriteIsReportedAndPlayGoesOn) {
    const Log::Recorder log;
    engine::Files::SetSaveFolder(Slot0);  // a file, so nothing can be put in it
    Rules::SetResource("Gold", 5);
    EXPECT_FALSE(log.Errors.empty());
    EXPECT_EQ(Rules::GetResource("Gold"), 5);
}

// A frame's changes are written once, when the frame is done, so that a run's coins no longer rewrite the save for
// each; a game loaded or started in that frame finds them written, in the slot where they were made.
TEST_F(SaveSlotsTest, AFramesChangesAreWrittenOnceItIsDone) {
    struct Changes : engine::Component {
        std::function<void()> Work;
        void Update() override {
            // Work is emptied before it runs, so it runs in one frame and not again in the next.
            if (Work) std::exchange(Work, nullptr)();
        }
    };
    Changes& changes = engine::Object::Create().Add<Changes>();
    const auto saved = [this](int slot) {
        // Reads the file itself, as Rules would answer from memory and hide that nothing is
        // written yet.
        const std::string text = engine::Files::Read(saves / Rules::SaveFileName(slot), engine::Files::Kind::Save);
        return GameState::FromJson(text).GetInt("Gold", 0);
    };
    std::vector<int> seen;
    changes.Work = [&] {
        for (int coin = 1; coin <= 100; ++coin) {
            Rules::SetResource("Gold", coin);
            seen.push_back(saved(0));
        }
    };
    Step();
    // A hundred reads during the frame find the old 0, and the write at its end carries the last
    // value alone.
    EXPECT_THAT(seen, testing::Each(0));
    EXPECT_EQ(saved(0), 100);

    changes.Work = [&] {
        Rules::SetResource("Gold", 5);
        // The load must write the pending 5 first, or it would bring back the 100 of the frame
        // before.
        Rules::LoadGame(0);
        seen = {Rules::GetResource("Gold")};
        Rules::SetResource("Gold", 6);
        // The 6 is still pending when the slot changes, and must go to slot 0, where it was made,
        // and not to slot 1.
        Rules::currentGameSlot = 1;
        Rules::ResetGame();
        Rules::SetResource("Gold", 1);
    };
    Step();
    EXPECT_THAT(seen, testing::ElementsAre(5));
    EXPECT_EQ(saved(0), 6);
    EXPECT_EQ(saved(1), 1);
}

// What the game writes, it loads: a game at the bounds of a text and of a whole save is written and loads as it was,
// and one past them is not written, the slot keeping the game written before; a console value that would take the game
// past them is refused, and an older game in the settings past them is not brought in, and is offered again.
TEST_F(SaveSlotsTest, EveryGameThatIsWrittenLoads) {
    const std::size_t longest = Rules::LongestSavedText, largest = Rules::LargestSave();
    const struct {
        const char* Name;
        std::size_t Text;   // of one text
        std::size_t Bytes;  // of the save, filled up to that by a second text; none when zero
        char Letter = 'n';
        bool Loads = true;
    } cases[] = {
        {"a text at its bound", longest, 0},
        {"a text past it", longest + 1, 0, 'n', false},
        {"a save at its bound", longest, largest},
        {"a save past it", longest, largest + 1, 'n', false},
        {"a text of letters that the file spells out longer", longest, 0, '\x01', false},
    };
    for (const auto& [name, text, bytes, letter, loads] : cases) {
        SCOPED_TRACE(name);
        Rules::ResetGame();
        Rules::SetResource("Gold", 7);
        std::string before;
        const Log::Recorder log;
        // The last change is the one that reaches the bound, or goes past it.
        const auto change = [&](const char* key, std::string value) {
            // Taken just before each change, so that at the end it holds the game as it was ahead
            // of the last one, which a refused save must leave in the slot.
            before = engine::Files::Read(Slot0, engine::Files::Kind::Save);
            Rules::SetGamestateString(key, value);
        };
        change("Notes", std::string(text, letter));
        if (bytes > 0) {
            change("Filler", "");
            // With Filler already there but empty, its key and punctuation are counted in bare,
            // and each f then adds one byte: bytes - bare of them reach bytes exactly.
            const std::size_t bare = Rules::currentState()->ToJson().size();
            change("Filler", std::string(bytes - bare, 'f'));
            ASSERT_EQ(Rules::currentState()->ToJson().size(), bytes);
        }
        const std::string played = Rules::currentState()->ToJson();
        EXPECT_EQ(Rules::LastSaveFailed(), !loads);
        EXPECT_EQ(Rules::SaveOutgrownUntold(), !loads);
        EXPECT_EQ(log.Errors.size(), loads ? 0u : 1u);
        Rules::LoadGame(0);
        EXPECT_EQ(Rules::currentState()->ToJson(), loads ? played : before);
    }

    Rules::SetGamestateString("Notes", std::string(longest, 'n'));
    EXPECT_EQ(Rules::SavedText("More", std::string(longest - 1000, 'm')).size(), longest - 1000);
    Rules::SetGamestateString("More", std::string(longest - 1000, 'm'));
    EXPECT_THAT([] { Rules::SavedText("Yet more", std::string(1000, 'y')); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("beyond the 524288 that a save may hold")));

    // Three lists, each within its bound, that would make a save of 600 KB.
    engine::Settings::Know(Rules::StoredSettings());
    engine::Settings::SetString("Difficulty", "Easy");
    for (const char* list : {"ItemInventory", "UnlockedItems", "UnlockedVillagers"}) {
        engine::Settings::SetString(list, std::string(200'000, 'x'));
    }
    std::filesystem::remove(Slot0);
    EXPECT_THAT([] { Rules::CheckGameImport(false); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("cannot be brought in: the game would take")));
    EXPECT_FALSE(Rules::GameExists(0));
    // The mark is not set, so the same older game can be offered again once it fits.
    EXPECT_FALSE(engine::Settings::Has("Imported"));
    // Now 400,001 letters are left in the three lists, within the 524,288 bytes of a save.
    engine::Settings::SetString("UnlockedVillagers", "x");
    EXPECT_TRUE(Rules::CheckGameImport(false));
    const std::string imported = Rules::currentState()->ToJson();
    Rules::LoadGame(0);
    EXPECT_EQ(Rules::currentState()->ToJson(), imported);
    EXPECT_EQ(Rules::GetGamestateString("UnlockedItems").size(), 200'000u);
    EXPECT_EQ(engine::Settings::GetInt("Imported"), 1);
}

TEST_F(SaveSlotsTest, AnOlderSaveIsImportedOnlyIfThereIsOneAndRoomForIt) {
    PlayAWhile();
    // The settings hold no older game yet, so there is nothing to import, and the mark stays
    // unset.
    EXPECT_FALSE(Rules::CheckGameImport(true));
    EXPECT_FALSE(engine::Settings::Has("Imported"));

    engine::Settings::SetString("Difficulty", "Savage");
    engine::Settings::SetString("Farmer_Sel_3", "5A");
    engine::Settings::SetInt("DW_THIEF_SWAMP2_HARD", 1);
    engine::Settings::SetInt("Jewel", 9);
    // Slot 0 is occupied, so the older game must not replace it.
    EXPECT_FALSE(Rules::CheckGameImport(false));
    EXPECT_EQ(Rules::GetResource("Gold"), 250);

    std::filesystem::remove(Slot0);
    EXPECT_TRUE(Rules::CheckGameImport(false));
    Rules::LoadGame(0);
    EXPECT_EQ(Rules::GetDifficulty(), "Savage");
    EXPECT_EQ(Rules::GetGamestateString("Farmer_Sel_3"), "5A");
    EXPECT_TRUE(Rules::WonDungeonHardWithClass("Swamp2", "Thief"));
    // The 9 jewels in the settings are not brought over, and the 250 gold belonged to the game
    // that was removed.
    EXPECT_EQ(Rules::GetResource("Gold") + Rules::GetResource("Jewel"), 0);
}

}  // namespace
}  // namespace QuillonAdventures
