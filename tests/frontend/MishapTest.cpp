#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <limits>

#include "Catalogues.h"
#include "core/Rules.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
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

// Each test damages a copy of the resources; the game's own folder is put back however the test ends.
class DataFileTest : public EngineTest {
protected:
    void TearDown() override {
        engine::Resources::SetFolder(resources);
        EngineTest::TearDown();
    }

    // The data files alone are copied, to be written over.
    void CopyDataFiles() const {
        std::filesystem::create_directories(copy / "Data");
        std::filesystem::copy(resources / "Data", copy / "Data");
        engine::Resources::SetFolder(copy);
    }

    // Lays out in `copy` a copy of the resources whose files are links, but those that `copied` picks, which are
    // copied to be written over, and plays from it. Gives the picked files' paths in the resources.
    template <class Pick>
    std::vector<std::string> LinkedCopy(Pick copied) const {
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            const std::filesystem::path inside = entry.path().lexically_relative(resources);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy / inside);
            } else if (copied(inside)) {
                std::filesystem::copy_file(entry.path(), copy / inside);
                paths.push_back(inside.generic_string());
            } else {
                std::filesystem::create_symlink(entry.path(), copy / inside);
            }
        }
        std::ranges::sort(paths);
        engine::Resources::SetFolder(copy);
        return paths;
    }

    // Damages one file of the copy, expects `check` to stop the game with just this message, and mends the file.
    template <class Check>
    void ExpectToStop(Check check, const std::string& file, const std::string& damaged, const std::string& message) {
        SCOPED_TRACE(file);
        const std::string whole = *engine::Files::Read(copy / file);
        engine::Files::Write(copy / file, damaged);
        const Log::Recorder log;
        EXPECT_THAT(check, testing::ThrowsMessage<engine::Error>(testing::StrEq(message)));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        engine::Files::Write(copy / file, whole);
    }

    // A line of a file of the copy written as `Damaged`, or the file cut short where the line begins when that is
    // null, and the message that then stops the game after the file's name.
    struct Damage {
        const char* File;
        const char* Line;
        const char* Damaged;
        const char* Message;
    };

    template <class Check>
    void ExpectEachToStop(Check check, std::initializer_list<Damage> damages) {
        for (const auto& [file, line, damaged, message] : damages) {
            const std::string whole = *engine::Files::Read(copy / file);
            const std::size_t at = whole.find(line);
            ASSERT_NE(at, whole.npos) << file << ": " << line;
            ExpectToStop(check, file,
                         damaged ? std::string(whole).replace(at, std::strlen(line), damaged) : whole.substr(0, at + 1),
                         file + std::string(message));
        }
    }

    // A copy, since the folder is changed and then put back.
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
};

// Without any one of its data files the game cannot be played: a file that is gone or cut short stops it at once.
TEST_F(DataFileTest, EachMissingOrCutShortFileStopsTheGameNamingIt) {
    CopyDataFiles();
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
    CopyDataFiles();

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
    // The pictures that the templates name are linked, and only the templates copied, to be written over.
    const std::vector<std::string> templates =
        LinkedCopy([](const std::filesystem::path& file) { return file.extension() == ".template"; });
    EXPECT_NO_THROW(AssetManager::CheckTemplates());

    const auto expectToStop = [&](const std::string& name, const std::string& damaged, const std::string& message) {
        ExpectToStop(AssetManager::CheckTemplates, name + ".template", damaged, name + ".template" + message);
    };
    for (const std::string& file : templates) {
        expectToStop(std::filesystem::path(file).replace_extension().generic_string(), "", " is empty");
    }
    EXPECT_EQ(templates.size(), 23u);

    ExpectEachToStop(
        AssetManager::CheckTemplates,
        {
            {"Prefabs/GenericDialog.template", "\nsize 512 384", nullptr, ", line 2: cut short"},
            {"Prefabs/GenericDialog.template", "border 56 90 56 44", "border 56 90", ", line 2: a number is missing"},
            {"Prefabs/GenericDialog.template", "collider", "collid", R"(, line 4: unknown setting "collid")"},
            {"Prefabs/GenericButton.template", "genericbutton", "generic",
             ", line 1: unknown sprite BaseAtlas1,generic"},
            {"Prefabs/GenericDialog.template", "border 56 90 56 44\n", "",
             " makes a Sprite, where the game needs a Plate"},
            {"Particles/GoldAura.template", "size", "border 8 8 8 8\nsize",
             " makes a Plate, where the game needs a Sprite"},
            {"Particles/GoldAura.template", "sprite dararazoz_animation,effect_ring\n", "",
             " has no sprite, which the game needs"},
            {"Images/UI/CardBackBorderPrefab.template", "collider\n", "", " has no collider, which the game needs"},
        });
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(AssetManager::CheckTemplates());
}

// A font or an atlas's index stops the game as a template does: the title would otherwise come up with its letters
// or its pictures left out and its buttons dead. Each is emptied in turn, and one or another cut short or made wrong.
TEST_F(DataFileTest, EachDamagedFontOrAtlasIndexStopsTheGameWithOneMessage) {
    // The pages are linked, and only the indexes copied.
    const std::vector<std::string> indexes = LinkedCopy(
        [](const std::filesystem::path& file) { return file.extension() == ".font" || file.extension() == ".atlas"; });
    EXPECT_NO_THROW(AssetManager::CheckFontsAndAtlases());

    const auto expectToStop = [&](const std::string& name, const std::string& damaged, const std::string& message) {
        ExpectToStop(AssetManager::CheckFontsAndAtlases, name, damaged, name + message);
    };
    for (const std::string& name : indexes) expectToStop(name, "", " is empty");
    EXPECT_EQ(indexes.size(), 46u);

    ExpectEachToStop(
        AssetManager::CheckFontsAndAtlases,
        {
            {"Fonts/FontPrefab_Titan32.font", "\nglyph 33 ", nullptr, ", line 3: cut short"},
            {"Fonts/FontPrefab_Titan32.font", "\nline 34 27\n", "\nline 34\n", ", line 2: a number is missing"},
            {"Fonts/FontPrefab_Titan16.font", "\nline ", "\nlean ", R"(, line 2: unknown setting "lean")"},
            {"Fonts/FontPrefab_Titan16.font", "\nglyph 63 ", "\nglyph 64000 ", " has no question mark"},
            {"_Atlases/BaseAtlas1.atlas", "\npage BaseAtlas1.1.png", nullptr, ", line 2: cut short"},
            {"_Atlases/BaseAtlas1.atlas", "\npage BaseAtlas1.1.png 816 564\n", "\npage BaseAtlas1.1.png 816\n",
             ", line 3: page BaseAtlas1.1.png: a number is missing"},
            {"_Atlases/BaseAtlas1.atlas", "\nsprite 0 ", "\nsprite 2 ",
             ", line 4: sprite splat1grey: there is no page 2"},
        });
    engine::Resources::SetFolder(resources);
    EXPECT_NO_THROW(AssetManager::CheckFontsAndAtlases());
}

// An animation stops the game as a template does: a creature without its own would stop play at its first move. One
// is emptied and one cut short, and the manifest emptied, cut short at the end of a line, or made to name one that is
// not there.
TEST_F(DataFileTest, EachDamagedAnimationStopsTheGameWithOneMessage) {
    const std::string manifest = "Animations/animationmanifest.txt";
    const std::vector<std::string> copied = LinkedCopy([&](const std::filesystem::path& file) {
        return file == manifest || file == "Animations/sheep/idle.xml" ||
               file == "Animations/chatarrow/dialog_arrow.xml";
    });
    ASSERT_EQ(copied.size(), 3u);
    EXPECT_NO_THROW(SpriterAnimationManager::CheckAnimations());

    const std::string listed = *engine::Files::Read(copy / manifest);
    const std::string arrow = *engine::Files::Read(copy / "Animations/chatarrow/dialog_arrow.xml");
    const std::string last = listed.substr(listed.rfind('\n', listed.size() - 2) + 1);
    const struct {
        std::string File, Damaged, Message;
    } cases[] = {
        {"Animations/sheep/idle.xml", "", "Animations/sheep/idle.xml, line 1: No document element found"},
        {"Animations/chatarrow/dialog_arrow.xml", arrow.substr(0, arrow.size() / 2),
         "Animations/chatarrow/dialog_arrow.xml, line 26: Error parsing element attribute"},
        {manifest, "", manifest + " is empty"},
        {manifest, listed.substr(0, listed.size() - last.size()),
         fmt::format("{} does not list Animations/{}.xml", manifest, last.substr(0, last.size() - 1))},
        {manifest, "chatarrow/dialog_arrow\nsheep/id\n", manifest + R"(, line 2: there is no animation "sheep/id")"},
    };
    for (const auto& [name, damaged, message] : cases) {
        ExpectToStop(SpriterAnimationManager::CheckAnimations, name, damaged, message);
    }
}

}  // namespace
}  // namespace QuillonAdventures
