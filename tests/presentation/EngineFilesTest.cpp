#include <cstring>

#include "Catalogues.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "story/DialogFactory.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {
namespace {

// Plays from a copy of the resources whose files are links, but for those that a test writes over. The game's own
// folder is put back however the test ends.
class EngineFilesTest : public EngineTest {
protected:
    EngineFilesTest() {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            const std::filesystem::path inside = entry.path().lexically_relative(resources);
            if (entry.is_directory()) {
                std::filesystem::create_directories(copy / inside);
            } else {
                std::filesystem::create_symlink(entry.path(), copy / inside);
            }
        }
        engine::Resources::SetFolder(copy);
    }

    void TearDown() override {
        engine::Resources::SetFolder(resources);
        EngineTest::TearDown();
    }

    // The link gives way to a file of its own.
    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::remove(copy / file);
        engine::Files::Write(copy / file, text);
    }

    std::string Original(const std::string& file) const {
        return engine::Files::Read(resources / file, engine::Files::Kind::Data);
    }

    // Every check of the engine's own files that the game makes before the title.
    static void CheckEngineFiles() {
        AssetManager::CheckFontsAndAtlases();
        AssetManager::CheckMaterials();
        AssetManager::CheckTemplates();
        SpriterAnimationManager::CheckAnimations();
    }

    // A copy, since the folder is changed and then put back.
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
};

// Whatever wrote them, the baker's formats and the manifest read as XML does.
TEST_F(EngineFilesTest, EachPlainFormatTakesCarriageReturnsAndAByteOrderMark) {
    const char* files[] = {"Fonts/FontPrefab_Titan16.font", "_Atlases/BaseAtlas1.atlas",
                           "Prefabs/GenericButton.template", "ArrowMaterial.material",
                           "Animations/animationmanifest.txt"};
    const struct {
        const char* Name;
        std::string (*Change)(const std::string&);
    } changes[] = {
        {"CRLF", [](const std::string& text) { return engine::ReplaceAll(text, "\n", "\r\n"); }},
        {"CR", [](const std::string& text) { return engine::ReplaceAll(text, "\n", "\r"); }},
        {"BOM", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
    };
    for (const char* file : files) {
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(fmt::format("{} with {}", file, name));
            Write(file, change(Original(file)));
            EXPECT_NO_THROW(CheckEngineFiles());
            Write(file, Original(file));
        }
    }
}

// A name that names nothing, or a number out of its range, stops the game before the title with one message giving
// the file, the line and the entry, where the title would otherwise be dead, blank or unreadable.
TEST_F(EngineFilesTest, AnUnknownNameOrAWildNumberInAnEngineFileStopsTheGameWithOneMessage) {
    const std::string sheep = "Animations/sheep/idle.xml";
    const struct {
        std::string File, Line, Damaged, Message;
    } cases[] = {
        {"Materials/Texture.material", "", "texture Images/NoSuchPicture\n",
         R"(, line 1: there is no image "Images/NoSuchPicture")"},
        {"ArrowMaterial.material", "texture", "shiny", R"(, line 1: unknown setting "shiny")"},
        {"_Atlases/BaseAtlas1.atlas", "sprite 0 1560 1912 38", "sprite 0 1560 99999 38",
         ", line 4: sprite splat1grey: top edge is 99999, not from 0 to 1984"},
        {"_Atlases/MainMenuAltas1.atlas", " title2\n", "       \n",
         R"(, line 5: the sprite name "      " begins or ends with a blank)"},
        {"_Atlases/BaseAtlas1.atlas", "page BaseAtlas1.1.png 1224", "page BaseAtlas1.1.png -1224",
         ", line 3: page BaseAtlas1.1.png: width is -1224, not from 1 to 16384"},
        {"_Atlases/BaseAtlas1.atlas", "page BaseAtlas1.1.png", "page NoSuchPage.png",
         R"(, line 3: page NoSuchPage.png: there is no picture "NoSuchPage.png")"},
        {"Fonts/FontPrefab_U64.font", "scale 2", "scale 0", ", line 1: scale is 0, not from 0.25 to 16"},
        {"Fonts/FontPrefab_Titan16.font", "glyph 33 5 392", "glyph 33 5 99999",
         ", line 4: glyph 33: letter's left edge is 99999, not from 0 to 1024"},
        {"Fonts/FontPrefab_Titan16.font", "line 18 14", "line 18 99", ", line 2: ascent is 99, not from 0 to 18"},
        {"Prefabs/GenericButton.template", "size 200 70", "size 200 1e9",
         ", line 3: height is 1000000000, not from 1 to 4096"},
        {"Prefabs/GenericButton.template", "border 24 22 24 30", "border 24 22 48 30",
         ", line 2: the borders 24 22 48 30 do not fit its sprite of 64 x 60"},
        {sheep, "sheep_head.png", "sheep_hed.png",
         R"(, line 6: <file name="MonsterAtlas,sheep_hed.png">: there is no sprite MonsterAtlas,sheep_hed)"},
        {sheep, R"(length="3200")", R"(length="-5")", R"(, line 8: <animation>: length is "-5", not from 0 to 60000)"},
        {sheep, R"(time="88")", R"(time="99999")", R"(, line 11: <key>: time is "99999", not from 0 to 60000)"},
    };
    for (const auto& [file, line, damaged, message] : cases) {
        SCOPED_TRACE(file + ": " + damaged);
        const std::string whole = Original(file);
        const std::size_t at = whole.find(line);
        ASSERT_NE(at, whole.npos);
        Write(file, std::string(whole).replace(at, line.size(), damaged));
        const engine::Log::Recorder log;
        EXPECT_THAT(CheckEngineFiles, testing::ThrowsMessage<engine::Error>(testing::StrEq(file + message)));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        Write(file, whole);
    }
    EXPECT_NO_THROW(CheckEngineFiles());
}

// A name that the code alone gives, renamed in its atlas's index or gone from its folder, stops the game before the
// title with one message, where the town, the title or every dungeon would otherwise stay loading or dead.
TEST_F(EngineFilesTest, ANameThatOnlyTheCodeGivesStopsTheGameWhenItIsGone) {
    const struct {
        std::string File, Line, Damaged, Message;
    } cases[] = {
        {"_Atlases/MapAtlas1High.atlas", " worldmap_wide\n", " worldmap_wid\n",
         R"(sprite "MapAtlas1High,worldmap_wide")"},
        {"_Atlases/MainMenuAltas1.atlas", " bg 1\n", " bg 2\n", R"(sprite "MainMenuAltas1,bg 1")"},
        {"_Atlases/MainMenuAltas1.atlas", " music_on\n", " music_of\n", R"(sprite "MainMenuAltas1,music_on")"},
        {"_Atlases/AdventureUIAtlas1.atlas", " Heart\n", " Hearts\n", R"(sprite "AdventureUIAtlas1,Heart")"},
        {"_Atlases/DungeonAtlas1.atlas", " cave_wall3\n", " cave_wall9\n", R"(sprite "DungeonAtlas1,cave_wall3")"},
        {"Sounds/Into the Boggy Wastes.ogg", "", "", R"(sound "Into the Boggy Wastes")"},
        {"Fonts/FontPrefab_Titan32.font", "", "", R"(resource "Fonts/FontPrefab_Titan32")"},
    };
    CheckEngineFiles();
    EXPECT_NO_THROW(CheckDataFiles());
    for (const auto& [file, line, damaged, message] : cases) {
        SCOPED_TRACE(file + ": " + damaged);
        const std::string whole = Original(file);
        if (line.empty()) {
            std::filesystem::remove(copy / file);
        } else {
            const std::size_t at = whole.find(line);
            ASSERT_NE(at, whole.npos);
            Write(file, std::string(whole).replace(at, line.size(), damaged));
        }
        const engine::Log::Recorder log;
        EXPECT_THAT(
            [this] {
                CheckEngineFiles();
                CheckDataFiles();
            },
            testing::ThrowsMessage<engine::Error>(
                testing::StrEq(fmt::format("The game's code asks for the {}, and there is none", message))));
        EXPECT_THAT(log.Errors, testing::IsEmpty());
        Write(file, whole);
    }
    EXPECT_NO_THROW(CheckDataFiles());
}

// The two readers that once recursed or went quadratic over nested entries now stop at the bound, at once.
TEST_F(EngineFilesTest, AHundredThousandNestedEntriesAreRefusedAtOnce) {
    const auto nested = [](std::string_view outer, std::string_view name) {
        std::string text = fmt::format("<{}>", outer);
        for (int level = 0; level < 100'000; ++level) text += fmt::format("<{}>", name);
        for (int level = 0; level < 100'000; ++level) text += fmt::format("</{}>", name);
        return text + fmt::format("</{}>", outer);
    };
    EXPECT_THAT(
        [&] { DialogFactory::LoadDialogs(nested("dialogs", "dialog")); },
        testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Data/Dialogs, line 1: elements nest deeper")));
    EXPECT_THAT([&] { SpriterAnimationManager::ParseAnimation("a", nested("spriter_data", "entity")); },
                testing::ThrowsMessage<engine::Error>(testing::HasSubstr("Animations/a.xml, line 1: elements nest")));
}

}  // namespace
}  // namespace QuillonAdventures
