#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "core/rules/StoredSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Xml.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OtherCopy.h"

namespace engine {
namespace {

using StorageTest = QuillonAdventures::EngineTest;

TEST_F(StorageTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::Write(saves / "file", "old"));
    Log::Recorder log;
    {
        const QuillonAdventures::FullDisk full;
        EXPECT_FALSE(Files::Write(saves / "file", "new"));
    }
    EXPECT_TRUE(log.Saw("Could not write"));
    EXPECT_EQ(Files::Read(saves / "file", Files::Kind::Save), "old");
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(saves)), 2) << "the file and the lock alone";
}

// Whatever stands in a file's place, the reader neither waits nor throws anything but its one message, which names the
// file; only what is not there at all counts as missing.
TEST_F(StorageTest, WhatIsNotAPlainFileOfItsSizeIsRefusedWithOneMessage) {
    const std::filesystem::path file = saves / "file";
    const auto largest = static_cast<std::uintmax_t>(Files::LargestFile(Files::Kind::Template));
    const std::tuple<const char*, std::function<void()>, const char*> intruders[] = {
        {"nothing", [] {}, "it is not there"},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }, "it is a pipe"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "it is a folder"},
        {"a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }, "it is a device"},
        {"a loop of links", [&] { std::filesystem::create_symlink(file, file); }, "lead round in a loop"},
        {"a link to nothing", [&] { std::filesystem::create_symlink(saves / "gone", file); }, "it is not there"},
        {"one byte too many",
         [&] {
             Files::Write(file, "");
             std::filesystem::resize_file(file, largest + 1);
         },
         "beyond the bound of"},
    };
    for (const auto& [intruder, make, reason] : intruders) {
        SCOPED_TRACE(intruder);
        std::filesystem::remove_all(file);
        make();
        EXPECT_EQ(Files::Exists(file), std::string_view(intruder) != "nothing");
        try {
            Files::Read(file, Files::Kind::Template);
            ADD_FAILURE() << "read";
        } catch (const Files::Unreadable& unreadable) {
            EXPECT_THAT(unreadable.what(),
                        testing::StartsWith(fmt::format("The template {} cannot be read: ", file.string())));
            EXPECT_THAT(unreadable.Reason(), testing::HasSubstr(reason));
            EXPECT_EQ(unreadable.Missing(), std::string_view(reason) == "it is not there");
        }
    }
    std::filesystem::remove_all(file);
    Files::Write(file, "");
    std::filesystem::resize_file(file, largest);
    EXPECT_EQ(Files::Read(file, Files::Kind::Template).size(), largest);
    EXPECT_THROW(Files::Read(file / "inside", Files::Kind::Template), Files::Unreadable);
}

// A folder is told of once while it takes nothing; but a write that reaches it makes the next failure there told again,
// whichever file fails, as one file that keeps failing must not hide the others.
TEST_F(StorageTest, AFolderThatTakesNothingIsToldOnceUntilItTakesAFile) {
    const Log::Recorder log;
    std::filesystem::create_directories(saves / "stuck/in the way");  // so stuck can never be written
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Files::Write(saves / "stuck", "x"));
    EXPECT_EQ(log.Errors.size(), 1u);
    EXPECT_TRUE(Files::Write(saves / "fine", "x"));
    EXPECT_FALSE(Files::Write(saves / "stuck", "x"));
    EXPECT_EQ(log.Errors.size(), 2u);
    std::filesystem::remove(saves / "fine");
    std::filesystem::create_directories(saves / "fine/in the way");
    EXPECT_FALSE(Files::Write(saves / "fine", "y"));
    EXPECT_FALSE(Files::Write(saves / "stuck", "x"));
    ASSERT_EQ(log.Errors.size(), 2u);
    EXPECT_TRUE(Files::Write(saves / "other", "x"));
    EXPECT_FALSE(Files::Write(saves / "fine", "y"));
    ASSERT_EQ(log.Errors.size(), 3u);
    EXPECT_THAT(log.Errors[2], testing::HasSubstr("fine"));
}

// Each write swaps in a file of its own, so writers that share a folder never put their bytes in a file that another
// has made current: a reader meanwhile sees one whole text or the other.
TEST_F(StorageTest, TwoWritersOnOneFileNeverTearWhatIsRead) {
    constexpr int Writes = 300;
    const std::filesystem::path slot = saves / "saveslot0.json";
    const std::string texts[] = {std::string(60'000, 'a'), std::string(90'000, 'b')};
    ASSERT_TRUE(Files::Write(slot, texts[0]));
    std::vector<pid_t> writers;
    for (const std::string& text : texts) {
        writers.push_back(fork());
        if (writers.back() == 0) {
            bool all = true;
            for (int i = 0; i < Writes; ++i) all = Files::Write(slot, text) && all;
            _exit(all ? 0 : 1);
        }
    }
    int reads = 0, torn = 0;
    for (std::size_t ended = 0; ended < writers.size();) {
        const std::string read = Files::Read(slot, Files::Kind::Save);
        ++reads;
        torn += read != texts[0] && read != texts[1];
        for (pid_t& writer : writers) {
            int status = 0;
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
                writer = 0;
                ++ended;
            }
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(saves)), 2) << "the slot and the lock alone";
}

// One copy of the game writes to a save folder at a time; the system lets the folder go when that copy ends, however.
TEST_F(StorageTest, ASecondCopyOfTheGameWritesNothingUntilTheFirstHasEnded) {
    const std::filesystem::path slot = saves / "saveslot0.json";
    ASSERT_TRUE(Files::Write(slot, "first"));
    QuillonAdventures::OtherCopy first(saves);
    Files::SetSaveFolder(saves);
    EXPECT_TRUE(Files::SaveFolderTaken());
    EXPECT_FALSE(Files::Write(slot, "second"));
    EXPECT_FALSE(Files::Write(saves / "settings.json", "{}"));
    EXPECT_EQ(Files::Read(slot, Files::Kind::Save), "first");
    EXPECT_FALSE(Files::Exists(saves / "settings.json"));

    first.Kill();
    Files::SetSaveFolder(saves / "elsewhere");  // as a new run would
    Files::SetSaveFolder(saves);
    EXPECT_FALSE(Files::SaveFolderTaken());
    EXPECT_TRUE(Files::Write(slot, "second"));
}

// A second copy that cannot read the settings takes the defaults, but leaves the file where the first copy keeps it.
TEST_F(StorageTest, ASecondCopyPutsNoDamagedSettingsAside) {
    const std::filesystem::path file = saves / "settings.json";
    ASSERT_TRUE(Files::Write(file, "{\"GlobalMusicVolume\": 3"));
    QuillonAdventures::OtherCopy first(saves);
    Files::SetSaveFolder(saves);
    ASSERT_TRUE(Files::SaveFolderTaken());
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("GlobalMusicVolume", 100), 100);
    EXPECT_EQ(Files::Read(file, Files::Kind::Settings), "{\"GlobalMusicVolume\": 3");
    EXPECT_FALSE(Files::Exists(saves / "settings.json.damaged"));
}

// What cannot be read is put aside, where the player can still find it, and the defaults are written in its place.
TEST_F(StorageTest, SettingsThatCannotBeReadGiveTheDefaultsAndAreKeptAside) {
    Settings::SetInt("GlobalMusicVolume", 30);
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("GlobalMusicVolume", 100), 30);

    const std::filesystem::path file = saves / "settings.json", aside = saves / "settings.json.damaged";
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::pair<const char*, std::function<void()>> damages[] = {
        {"torn", [&] { Files::Write(file, "{\"GlobalMusicVolume\": 3"); }},
        {"nested", [&] { Files::Write(file, deep); }},
        {"a folder", [&] { std::filesystem::create_directories(file / "inside"); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const auto& [damage, make] : damages) {
        SCOPED_TRACE(damage);
        std::filesystem::remove_all(file);
        make();
        const auto kind = std::filesystem::status(file).type();
        const auto readable = [](const std::filesystem::path& file) -> std::optional<std::string> {
            if (!Files::IsFile(file)) return std::nullopt;
            return Files::Read(file, Files::Kind::Settings);
        };
        const auto text = readable(file);
        Log::Recorder log;
        Settings::Load();
        EXPECT_EQ(Settings::GetInt("GlobalMusicVolume", 100), 100);
        ASSERT_EQ(log.Warnings.size(), 1u);
        EXPECT_THAT(log.Warnings[0], testing::HasSubstr("keeping the file as settings.json.damaged"));
        EXPECT_EQ(std::filesystem::status(aside).type(), kind);
        EXPECT_EQ(readable(aside), text);

        EXPECT_TRUE(Settings::SetInt("GlobalMusicVolume", 40));
        Settings::Load();
        EXPECT_EQ(Settings::GetInt("GlobalMusicVolume", 100), 40);
        EXPECT_EQ(std::filesystem::status(aside).type(), kind);
        std::filesystem::remove_all(aside);
    }
}

// One value that the game cannot take is dropped alone: the rest of what the player set stays, and the key is known to
// have been there.
TEST_F(StorageTest, OneWrongValueDropsThatKeyAlone) {
    Settings::Know(QuillonAdventures::Rules::StoredSettings());
    const std::pair<const char*, const char*> wrongs[] = {
        {"AndroidControllerDefaults", R"("1")"},  // a switch
        {"GlobalMusicVolume", "150"},             // a number out of its range
        {"CompassSize", "[[1]]"},
        {"Binding:Accept:1", "5"},  // an input, which is text
        {"Binding:Accept:1", R"("NoSuchKey")"},
        {"Binding:Accept:1", R"("JoystickButton20")"},
        {"Binding:Accept:1", R"("Joy1 Axis 0+")"},
        {"Difficulty", "3"},             // a text of an older save
        {"Gold", R"("plenty")"},         // and a number
        {"GlobalMusicVolume", "1e400"},  // beyond a double, which the reader refuses whole
        {"GlobalMusicVolume", "-1e400"},
        {"CompassSize", "[1e400]"},
        {"GlobalMusicVolume", R"(40, "GlobalMusicVolume": 40)"},  // given twice
        {"GlobalMusicVolume", R"(40, "GlobalMusicVolume": [1], "GlobalMusicVolume": 1)"},
    };
    for (const auto& [key, value] : wrongs) {
        SCOPED_TRACE(fmt::format("{}: {}", key, value));
        Files::Write(saves / "settings.json",
                     fmt::format(R"({{"GlobalSoundVolume": 30, "{}": {}, "Binding:North (1):1": "T"}})", key, value));
        Settings::Load();
        Log::Recorder log;
        EXPECT_FALSE(Settings::Has(key));
        EXPECT_TRUE(Settings::Dropped(key));
        EXPECT_FALSE(Settings::Dropped("GlobalSoundVolume"));
        EXPECT_EQ(Settings::GetInt("GlobalSoundVolume"), 30);
        EXPECT_EQ(Settings::GetString("Binding:North (1):1"), "T");
        ASSERT_EQ(log.Warnings.size(), 1u);
        EXPECT_THAT(log.Warnings[0], testing::HasSubstr(key));
    }
    Log::Recorder log;
    EXPECT_FALSE(Settings::SetString("Binding:Accept:1", "NoSuchKey"));
    EXPECT_TRUE(Settings::SetString("Binding:Accept:1", "Joy1 Axis 10-"));
}

// Whatever the file holds, the game starts with what it can use of it, says once what it dropped, and writes back
// no more than its own settings.
TEST_F(StorageTest, SettingsKeepOnlyTheKeysTheGameKnowsEachOfItsKindAndRange) {
    Settings::Know(QuillonAdventures::Rules::StoredSettings());
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const struct {
        std::string Text;
        int Music;  // what is read of "GlobalMusicVolume"
    } files[] = {
        {R"({"GlobalMusicVolume": 40, "x": )" + deep + "}", 40},
        {R"({"GlobalMusicVolume": 40, "x": {"y": )" + deep + "}}", 40},
        {R"({"GlobalMusicVolume": 40, "Nonsense": 1, "Binding:Up:1": ")" + std::string(1000, 'W') + R"("})", 40},
        {R"({"GlobalMusicVolume": 40, "Binding:No such action:1": "Space"})", 40},
        {R"({"GlobalMusicVolume": "40", "CompassSize": 1.5, "GlobalSoundMute": true})", 100},
        {R"({"GlobalMusicVolume": 101, "CompassSize": -1})", 100},
        {R"({"GlobalMusicVolume": 2147483647})", 100},
        {R"({"GlobalMusicVolume": 9223372036854775807})", 100},
        {R"({"GlobalMusicVolume": 18446744073709551616})", 100},
        {"[40]", 100},
        {R"({"GlobalMusicVolume": 40, )", 100},
    };
    for (const auto& [text, music] : files) {
        SCOPED_TRACE(text.substr(0, 80));
        Files::Write(saves / "settings.json", text);
        Settings::Load();
        Log::Recorder log;
        EXPECT_EQ(Settings::GetInt("GlobalMusicVolume", 100), music);
        EXPECT_EQ(Settings::GetInt("CompassSize", 0), 0);
        ASSERT_EQ(log.Warnings.size(), 1u);
        EXPECT_THAT(log.Warnings[0], testing::HasSubstr((saves / "settings.json").string()));

        EXPECT_TRUE(Settings::SetInt("GlobalSoundVolume", 50));
        EXPECT_LT(Files::Read(saves / "settings.json", Files::Kind::Settings).size(), 80u);
    }
    Log::Recorder log;
    EXPECT_FALSE(Settings::SetInt("GlobalSoundVolume", 110));
    EXPECT_FALSE(Settings::SetInt("Nonsense", 1));
    EXPECT_EQ(Settings::GetInt("GlobalSoundVolume"), 50);

    // A key binding that the player changed is kept.
    Files::Write(saves / "settings.json", R"({"Binding:North (1):2": "Space"})");
    Settings::Load();
    EXPECT_EQ(Settings::GetString("Binding:North (1):2"), "Space");
    EXPECT_EQ(log.Warnings.size(), 2u);  // the refusals above
}

TEST_F(StorageTest, ResourceNamesCannotLeaveTheResourceFolder) {
    Files::Write(saves / "secret.txt", "x");
    Log::Recorder log;
    EXPECT_TRUE(Resources::LoadText("Data/Credits"));
    EXPECT_FALSE(Resources::LoadText("Data/../Data/Credits"));
    EXPECT_FALSE(Resources::LoadText((saves / "secret").string()));
}

TEST_F(StorageTest, ABadValueNamesItsFileAndEntry) {
    const auto document =
        XmlDocument::Parse(R"(<all><dungeon ID="Bog"><level Width="wide"/></dungeon></all>)", "Data/Some");
    EXPECT_THAT([&] { document.Root().Descendants("level").at(0).Int("Width"); },
                testing::ThrowsMessage<Error>(testing::ContainsRegex("Data/Some.*Bog.*wide")));
}

}  // namespace
}  // namespace engine
