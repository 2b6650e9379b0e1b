#include <cstring>
#include <limits>

#include "Catalogues.h"
#include "core/Rules.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/AssetManager.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

// A game some way into the story, to be continued from the title screen after something has gone wrong.
class MishapTest : public GameTest {
protected:
    MishapTest() {
        constexpr int StoryOver = 9999;
        Rules::currentGameSlot = 0;
        game.EnterTown();
        DebugConsole::Execute("stage 3");
        TownController::NextTutorialStage(StoryOver);
    }

    void Continue() {
        game.Restart();
        game.Wait(0.3f);
        for (const char* line : {"b1", "b1"}) game.Press(line);  // continue, first slot
        game.Await("the town", [] { return TownController::Instance && TownController::Instance->bStarted; });
    }

    void ExpectScreensToOpen() {
        for (const char* view : {"Town", "Quests", "Storage", "Shop", "PickClass", "PickEquipment", "WorldMap"}) {
            ViewManager::Manager->SetView(view);
            game.Step(5);
            EXPECT_EQ(game.ViewID(), view);
        }
    }

    const std::filesystem::path slot = engine::Files::SaveFolder() / Rules::SaveFileName(0);
};

TEST_F(MishapTest, NumbersAtTheEndsOfTheirRangeStillPlay) {
    for (const int extreme : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        for (const char* key : {"Gold", "Jewel", "UPG_CHEAP", "UPG_MOREHP", "Level_Farm", "Count_Forge", "_BID"}) {
            Rules::SetGamestateInt(key, extreme);
        }
        Continue();
        ExpectScreensToOpen();
    }
}

TEST_F(MishapTest, NonsenseInEveryTextStillPlays) {
    const Log::Recorder log;
    for (const char* key : {"Buildings", "TownGround", "RunningJobs", "BCTimes", "RNodes", "ActiveQuests", "Difficulty",
                            "ItemInventory", "UnlockedItems", "UnlockedVillagers", "ConsumableInventory"}) {
        Rules::SetGamestateString(key, Rules::GetGamestateString(key) + ",9.-9.Farm.{0}|~[x][x]:=,Object");
    }
    Continue();
    ExpectScreensToOpen();
}

TEST_F(MishapTest, ThePlayerIsToldWhenNothingCanBeSavedAndPlaysOn) {
    const Log::Recorder log;
    const auto saved = engine::Files::Read(slot);
    std::filesystem::create_directories(slot.string() + ".new/in the way");
    Continue();
    EXPECT_EQ(game.ViewID(), "_Dialog");
    game.Wait(2);
    game.Perform("Accept");
    game.AwaitView("WorldMap");
    ExpectScreensToOpen();
    EXPECT_EQ(engine::Files::Read(slot), saved);
}

TEST_F(MishapTest, EachBrokenDataFileIsNamedWithItsEntry) {
    const Log::Recorder log;
    // A copy, since the folder is changed and then put back.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path broken = slot.parent_path();
    std::filesystem::create_directory(broken / "Data");
    engine::Files::Write(broken / "Data/Classes.xml", R"(<classes><class Image="Nameless"/></classes>)");
    engine::Files::Write(broken / "Data/Buildings.xml", R"(<all><building ID="Inn"/><building ID="Inn"/></all>)");
    engine::Resources::SetFolder(broken);
    LoadCatalogues();
    engine::Resources::SetFolder(resources);
    EXPECT_TRUE(log.Saw(R"(Data/Classes, line 1: <class Image="Nameless">)"));
    EXPECT_TRUE(log.Saw(R"(Data/Buildings, line 1: <building ID="Inn">)"));
    LoadCatalogues();
}

using DataFileTest = EngineTest;

// Without any one of its data files the game cannot be played: a file that is gone or cut short stops it at once.
TEST_F(DataFileTest, EachMissingOrCutShortFileStopsTheGameNamingIt) {
    // A copy, since the folder is changed and then put back.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
    std::filesystem::create_directories(copy / "Data");
    std::filesystem::copy(resources / "Data", copy / "Data");
    engine::Resources::SetFolder(copy);
    EXPECT_NO_THROW(CheckDataFiles());

    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Data")) {
        const std::filesystem::path file = copy / "Data" / entry.path().filename();
        const std::string name = entry.path().stem();
        const std::string whole = *engine::Files::Read(file);
        SCOPED_TRACE(name);
        if (entry.path().extension() == ".xml") {
            engine::Files::Write(file, whole.substr(0, whole.size() / 2));
            EXPECT_THAT(CheckDataFiles,
                        testing::ThrowsMessage<engine::Error>(testing::StartsWith("Data/" + name + ", line ")));
        }
        std::filesystem::remove(file);
        EXPECT_THAT(CheckDataFiles, testing::ThrowsMessage<engine::Error>(
                                        testing::HasSubstr("Could not load " + entry.path().filename().string())));
        engine::Files::Write(file, whole);
        ++files;
    }
    engine::Resources::SetFolder(resources);
    EXPECT_EQ(files, 10);
}

// A bad entry stops the game too, with one message that tells where it is: the entries that follow from it, such as
// every child of a nameless parent, add nothing.
TEST_F(DataFileTest, EachBadEntryStopsTheGameWithOneMessageGivingItsLineAndId) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
    std::filesystem::create_directories(copy / "Data");
    std::filesystem::copy(resources / "Data", copy / "Data");
    engine::Resources::SetFolder(copy);

    const struct {
        const char* File;
        const char* Entry;
        const char* Damaged;
        const char* Message;
    } entries[] = {
        {"Blueprints", R"(<object Name="Monster" Inherits="Character">)", R"(<object Inherits="Character">)",
         R"(: <object Inherits="Character">: Name is missing)"},
        {"Dialogs", R"(<dialog ID="Sapius1">)", "<dialog>", ": <dialog>: ID is missing"},
        {"Encounters", R"(<object Blueprint="Magpie_EASY" Chance="15" />)",
         R"(<object Blueprint="Magpie_EASY" Chance="fifteen" />)",
         R"(: <encounter Name="Hills1_Easy_1"> <object Blueprint="Magpie_EASY">: bad value "fifteen" for Chance)"},
        {"VillagerChat", R"(<villager ID="TownHen">)", R"(<villager ID="TownHen"><saying/></villager><villager>)",
         ": <villager>: ID is missing"},
    };
    for (const auto& [name, entry, damaged, message] : entries) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = copy / "Data" / fmt::format("{}.xml", name);
        const std::string whole = *engine::Files::Read(file);
        const std::size_t at = whole.find(entry);
        ASSERT_NE(at, whole.npos);
        const auto line = std::ranges::count(whole.substr(0, at), '\n') + 1;
        engine::Files::Write(file, std::string(whole).replace(at, std::strlen(entry), damaged));
        const Log::Recorder log;
        EXPECT_THAT(CheckDataFiles, testing::ThrowsMessage<engine::Error>(
                                        testing::StrEq(fmt::format("Data/{}, line {}{}", name, line, message))));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        engine::Files::Write(file, whole);
    }
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(CheckDataFiles());
}

// A template stops the game as a data file does, with one message naming it: the screens would otherwise be built
// without their plates, or not at all. Each is emptied in turn, and one or another cut short or made wrong.
TEST_F(DataFileTest, EachDamagedTemplateStopsTheGameWithOneMessage) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
    // The pictures that the templates name are linked, and only the templates copied, to be written over.
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const std::filesystem::path inside = entry.path().lexically_relative(resources);
        if (entry.is_directory()) {
            std::filesystem::create_directories(copy / inside);
        } else if (inside.extension() == ".template") {
            std::filesystem::copy_file(entry.path(), copy / inside);
            templates.push_back(std::filesystem::path(inside).replace_extension().generic_string());
        } else {
            std::filesystem::create_symlink(entry.path(), copy / inside);
        }
    }
    engine::Resources::SetFolder(copy);
    EXPECT_NO_THROW(AssetManager::CheckTemplates());

    const auto expectToStop = [&](const std::string& name, const std::string& damaged, const std::string& message) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = copy / (name + ".template");
        const std::string whole = *engine::Files::Read(file);
        engine::Files::Write(file, damaged);
        const Log::Recorder log;
        EXPECT_THAT(AssetManager::CheckTemplates,
                    testing::ThrowsMessage<engine::Error>(testing::StrEq(name + ".template" + message)));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        engine::Files::Write(file, whole);
    };
    for (const std::string& name : templates) expectToStop(name, "", " is empty");
    EXPECT_EQ(templates.size(), 23u);

    const struct {
        const char* Template;
        const char* Setting;
        const char* Damaged;
        const char* Message;
    } settings[] = {
        {"Prefabs/GenericDialog", "size 512 384\ncollider\nend\n", "", ", line 2: cut short"},
        {"Prefabs/GenericDialog", "border 56 90 56 44", "border 56 90", ", line 2: a number is missing"},
        {"Prefabs/GenericDialog", "collider", "collid", R"(, line 4: unknown setting "collid")"},
        {"Prefabs/GenericButton", "genericbutton", "generic", ", line 1: unknown sprite BaseAtlas1,generic"},
        {"Prefabs/GenericDialog", "border 56 90 56 44\n", "", " makes a Sprite, where the game needs a Plate"},
        {"Particles/GoldAura", "size", "border 8 8 8 8\nsize", " makes a Plate, where the game needs a Sprite"},
        {"Particles/GoldAura", "sprite dararazoz_animation,effect_ring\n", "", " has no sprite, which the game needs"},
        {"Images/UI/CardBackBorderPrefab", "collider\n", "", " has no collider, which the game needs"},
    };
    for (const auto& [name, setting, damaged, message] : settings) {
        const std::string whole = *engine::Files::Read(copy / fmt::format("{}.template", name));
        const std::size_t at = whole.find(setting);
        ASSERT_NE(at, whole.npos) << name << ": " << setting;
        expectToStop(name, std::string(whole).replace(at, std::strlen(setting), damaged), message);
    }
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(AssetManager::CheckTemplates());
}

}  // namespace
}  // namespace QuillonAdventures
