#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Catalogues.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Plate.h"
#include "engine/render/Sprite.h"
#include "engine/render/Template.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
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
    EngineFilesTest() { LinkCopy(copy); }

    void LinkCopy(const std::filesystem::path& folder) const {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
            const std::filesystem::path inside = entry.path().lexically_relative(resources);
            if (entry.is_directory()) {
                std::filesystem::create_directories(folder / inside);
            } else {
                std::filesystem::create_symlink(entry.path(), folder / inside);
            }
        }
        engine::Resources::SetFolder(folder);
    }

    void TearDown() override {
        engine::Resources::SetFolder(resources);
        EngineTest::TearDown();
    }

    // A smaller copy, of links to whatever does not lie on the way to `inside`, whose folders are the copy's own.
    void LinkCopyAlong(const std::filesystem::path& folder, const std::filesystem::path& inside) const {
        std::filesystem::path along;
        for (auto next = inside.begin();; ++next) {
            std::filesystem::create_directories(folder / along);
            for (const auto& entry : std::filesystem::directory_iterator(resources / along)) {
                if (next != inside.end() && entry.path().filename() == *next) continue;
                std::filesystem::create_symlink(entry.path(), folder / along / entry.path().filename());
            }
            if (next == inside.end()) break;
            along /= *next;
        }
        engine::Resources::SetFolder(folder);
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
        // A name that leads out of the resources names nothing there, and is told of as any other.
        {"Materials/Texture.material", "", "texture /dev/zero\n", R"(, line 1: there is no image "/dev/zero")"},
        {"Materials/Texture.material", "", "texture ../../../../etc/passwd\n",
         R"(, line 1: there is no image "../../../../etc/passwd")"},
        {"ArrowMaterial.material", "texture", "shiny", R"(, line 1: unknown setting "shiny")"},
        {"_Atlases/BaseAtlas1.atlas", "sprite 0 1708 936 38", "sprite 0 1708 99999 38",
         ", line 5: sprite splat1grey: top edge is 99999, not from 0 to 1020"},
        {"_Atlases/MainMenuAltas1.atlas", " title2\n", "       \n",
         R"(, line 5: the sprite name "      " begins or ends with a blank)"},
        {"_Atlases/BaseAtlas1.atlas", "page BaseAtlas1.2.png 1224", "page BaseAtlas1.2.png -1224",
         ", line 4: page BaseAtlas1.2.png: width is -1224, not from 1 to 16384"},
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

// Whatever stands in a file's place is one message that names the file, and never a wait, a crash or a silence: a
// picture is left out and a sound stays silent while play goes on; a data or engine file stops the game before the
// title. A picture is held to its header's size and to its atlas index, and refused before its texels are made.
TEST_F(EngineFilesTest, EachHostileFileIsOneMessageByItsKind) {
    using Kind = engine::Files::Kind;
    // The header of a PNG file made to claim another size, its checksum made to match.
    const auto claiming = [](std::string png, glm::ivec2 size) {
        for (int i = 0; i < 8; ++i) png[16 + i] = static_cast<char>((i < 4 ? size.x : size.y) >> (24 - 8 * (i % 4)));
        const auto crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(&png[12]), 17));
        for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
        return png;
    };
    // Written plainly, as the game's own writes are made to reach the disk when the engine ends, which takes long.
    const auto put = [](const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    };
    using Damage = std::function<std::string(const std::string&)>;
    const struct {
        const char* Name;
        std::function<void(const std::filesystem::path&, Kind)> Intrude;
        Damage Damaged;  // of the original, for a picture, instead
        std::string Told;
    } intruders[] = {
        {"a pipe", [](auto& file, Kind) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, {}, "it is a pipe"},
        {"a folder", [](auto& file, Kind) { std::filesystem::create_directory(file); }, {}, "it is a folder"},
        {"a loop of links",
         [](auto& file, Kind) { std::filesystem::create_symlink(file.filename(), file); },
         {},
         "its symbolic links lead round in a loop"},
        {"a failed read",
         [](auto& file, Kind) { std::filesystem::create_symlink("/proc/self/mem", file); },
         {},
         "Input/output error"},
        {"too large",
         [&](auto& file, Kind kind) {
             put(file, "");
             std::filesystem::resize_file(file, engine::Files::LargestFile(kind) + 1);
         },
         {},
         "it holds"},
        {"cut short", {}, [](const std::string& whole) { return whole.substr(0, whole.size() / 2); }, "is damaged"},
        {"a header that claims a huge size",
         {},
         [&](const std::string& whole) {
             return claiming(whole, {16384, 16384});
         },
         "claims to be 16384x16384 texels"},
        {"a header that claims another size",
         {},
         [&](const std::string& whole) {
             return claiming(whole, {1, 1});
         },
         "is 1x1 texels where its index gives 3592x1544"},
    };
    const struct {
        std::string File;
        Kind Of;
        std::function<void(const std::filesystem::path&)> Use;  // as the game does, and then plays on
    } files[] = {
        {"_Atlases/MainMenuAltas1.0.png", Kind::Picture,
         [&](auto&) {
             const engine::AtlasElement& backdrop = *engine::Atlas::Find("_Atlases/MainMenuAltas1")->Element("bg 1");
             EXPECT_TRUE(backdrop.Page->IsDamaged());
             EXPECT_EQ(backdrop.Page->Texels(), glm::ivec2(3592, 1544));
             const engine::Object shown = engine::Object::Create().Add<engine::Sprite>(&backdrop).Owner();
             Step(3);
             EXPECT_FALSE(backdrop.Page->IsPainted(100, 100));
             shown.Destroy();
         }},
        {"Fonts/FontPrefab_Titan32.png", Kind::Picture,
         [](auto& file) {
             const engine::Font font(std::filesystem::path(file).replace_extension(".font"));
             EXPECT_GT(font.LineWidth("Quillon"), 0);
         }},
        {"Images/UI/bg_tile@2x.png", Kind::Picture,
         [](auto& file) {
             engine::Texture& tile = engine::Texture::LoadFile(file, 2);
             EXPECT_TRUE(tile.IsDamaged());
             EXPECT_FALSE(tile.IsPainted(0, 0));
         }},
        // A clip once found is kept by its name, so each time the sound takes a name of its own.
        {"Sounds/Ding {}.ogg", Kind::Sound,
         [&](auto& file) {
             const std::filesystem::path name = file.lexically_relative(engine::Resources::Folder());
             EXPECT_EQ(engine::AudioClip::Find(std::filesystem::path(name).replace_extension().string()), nullptr);
         }},
        {"Data/Quests.xml", Kind::Data, [](auto&) { CheckDataFiles(); }},
        {"_Atlases/BaseAtlas1.atlas", Kind::Atlas, [](auto&) { CheckEngineFiles(); }},
        {"Animations/sheep/idle.xml", Kind::Animation, [](auto&) { CheckEngineFiles(); }},
    };
    int round = 0;
    for (const auto& [name, of, use] : files) {
        for (const auto& [intruder, intrude, damaged, told] : intruders) {
            if (damaged && of != Kind::Picture) continue;
            if (engine::Contains(intruder, "another size") && !engine::Contains(name, "_Atlases")) continue;
            // Each in a copy of its own, as pictures and atlases are kept by the file found.
            const std::filesystem::path folder = saves / fmt::format("round {}", ++round);
            LinkCopyAlong(folder, std::filesystem::path(name).parent_path());
            const std::filesystem::path file = folder / fmt::format(fmt::runtime(name), round);
            SCOPED_TRACE(fmt::format("{} as {}", intruder, file.string()));
            std::filesystem::remove(file);
            if (damaged) {
                put(file, damaged(Original(name)));
            } else {
                intrude(file, of);
            }
            const engine::Log::Recorder log;
            if (of == Kind::Data || of == Kind::Atlas || of == Kind::Animation) {
                EXPECT_THAT([&] { use(file); }, testing::ThrowsMessage<engine::Error>(testing::AllOf(
                                                    testing::HasSubstr(file.string()), testing::HasSubstr(told))));
                EXPECT_THAT(log.Errors, testing::IsEmpty());
                continue;
            }
            use(file);
            const std::vector<std::string>& messages = of == Kind::Sound ? log.Warnings : log.Errors;
            EXPECT_THAT(messages, testing::ElementsAre(
                                      testing::AllOf(testing::HasSubstr(file.string()), testing::HasSubstr(told))));
            EXPECT_EQ(log.Errors.size() + log.Warnings.size(), 1u);
        }
    }
    EXPECT_EQ(round, 3 * 7 + 1 + 4 * 5);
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

// What was read is kept by the folder that it was read from: a copy of the resources set after the game's own were
// read gives what it holds, font, template, material and picture alike, as a test of the next that sets a copy must.
TEST_F(EngineFilesTest, AnotherResourceFolderGivesItsOwnFiles) {
    const struct {
        std::string File, Line, Changed;
        std::function<std::string()> Read;  // what the file gives the game
    } cases[] = {
        {"Fonts/FontPrefab_Titan16.font", "line 18 14", "line 17 14",
         [] { return std::to_string(engine::Font::Load("Fonts/FontPrefab_Titan16").LineHeight()); }},
        {"Prefabs/GenericButton.template", "size 200 70", "size 210 70",
         [] {
             const engine::Object button = engine::Instantiate("Prefabs/GenericButton");
             const float width = button.Require<engine::Plate>().Size().x;
             button.Destroy();
             return std::to_string(width);
         }},
        {"ArrowMaterial.material", "texture Images/Lines/arrow", "texture Images/Lines/arrow\nadditive",
         [] { return std::to_string(engine::Material::Load("ArrowMaterial").Additive); }},
        {"Images/UI/bg_tile@2x.png", "", "Images/UI/balls_edge@2x.png",
         [] { return std::to_string(engine::Texture::Find("Images/UI/bg_tile")->Texels().x); }},
    };
    for (const auto& [file, line, changed, read] : cases) {
        SCOPED_TRACE(file);
        engine::Resources::SetFolder(resources);
        const std::string own = read();
        if (line.empty()) {
            std::filesystem::remove(copy / file);
            std::filesystem::create_symlink(resources / changed, copy / file);
        } else {
            const std::string whole = Original(file);
            const std::size_t at = whole.find(line);
            ASSERT_NE(at, whole.npos);
            Write(file, std::string(whole).replace(at, line.size(), changed));
        }
        engine::Resources::SetFolder(copy);
        EXPECT_NE(read(), own);
        engine::Resources::SetFolder(resources);
        EXPECT_EQ(read(), own);
    }
}

}  // namespace
}  // namespace QuillonAdventures
