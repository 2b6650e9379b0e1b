#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Xml.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using StorageTest = QuillonAdventures::EngineTest;

TEST_F(StorageTest, AFailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(Files::Write(saves / "file", "old"));
    std::filesystem::create_symlink("/dev/full", saves / "file.new");
    Log::Recorder log;
    EXPECT_FALSE(Files::Write(saves / "file", "new"));
    EXPECT_TRUE(log.Saw("Could not write"));
    EXPECT_EQ(Files::Read(saves / "file"), "old");
}

TEST_F(StorageTest, DamagedSettingsGiveTheDefaultsAndAWarning) {
    Settings::SetInt("Volume", 30);
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("Volume", 100), 30);

    Files::Write(saves / "settings.json", "{\"Volume\": 3");
    Log::Recorder log;
    Settings::Load();
    EXPECT_EQ(Settings::GetInt("Volume", 100), 100);
    EXPECT_EQ(log.Warnings.size(), 1u);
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
