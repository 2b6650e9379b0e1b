#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    void SetUp() override { SoundManager::Init(); }

    // Of every piece of music that can be heard, quietest first.
    static std::vector<float> MusicVolumes() {
        std::vector<float> volumes;
        for (const engine::Object object : engine::Object::All()) {
            if (object.Name() == "Music") volumes.push_back(object.Require<engine::AudioSource>().Volume());
        }
        std::ranges::sort(volumes);
        return volumes;
    }
};

TEST_F(SoundManagerTest, MusicCrossFadesAndIsNotRestarted) {
    SoundManager::PlayMusicNow("Sad", true);
    SoundManager::PlayMusic("Dararazoz Town");
    Step(4 * 60);
    SoundManager::PlayMusic("Dararazoz Town");
    EXPECT_THAT(MusicVolumes(), testing::Pointwise(testing::FloatNear(0.01f), {0.25f, 0.5f}));

    Step(13 * 60);
    EXPECT_THAT(MusicVolumes(), testing::ElementsAre(1));
}

TEST_F(SoundManagerTest, SettingsReachWhatIsPlaying) {
    SoundManager::PlayMusicNow("Sad", true);
    engine::Settings::SetInt("GlobalMusicVolume", 50);
    engine::Settings::SetInt("GlobalSoundMute", 1);
    SoundManager::UpdateFromPrefs();
    SoundManager::Update();
    Step(2);
    EXPECT_THAT(MusicVolumes(), testing::ElementsAre(0.5f));
    EXPECT_EQ(engine::ListenerVolume(), 0);
}

// Damaged copies of a sound, in a resource folder of their own: each is one warning that names its file, however often
// it is asked for, and then silent; a cut one plays what is left.
TEST_F(SoundManagerTest, ADamagedSoundIsToldOfOnceAndThenSilent) {
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::string whole = *engine::Files::Read(resources / "Sounds/Ding.ogg");
    std::string scrawled = whole;
    scrawled.replace(0, 8, "QUILLON!");
    const struct {
        std::string_view Name;
        std::string Bytes;
        bool Damaged;
    } cases[] = {{"Empty", "", true}, {"Scrawled", scrawled, true}, {"Cut", whole.substr(0, whole.size() / 2), false}};

    const std::filesystem::path folder = Playtest::MakeTemporaryFolder();
    std::filesystem::create_directory(folder / "Sounds");
    for (const auto& sound : cases) {
        engine::Files::Write(folder / fmt::format("Sounds/Damaged{}.ogg", sound.Name), sound.Bytes);
    }
    engine::Resources::SetFolder(folder);
    const engine::Mixer mixer;
    for (const auto& sound : cases) {
        const std::string name = fmt::format("Damaged{}", sound.Name);
        const Log::Recorder log;
        for (int time = 0; time < 3; ++time) {
            SoundManager::PlaySound(name);
            SoundManager::PlaySound(name, true, 0.1f, 0.1f);
            SoundManager::PlayMusicNow(time % 2 == 0 ? name : "NoSuchTune", true);
            Step();
        }
        EXPECT_THAT(log.Errors, testing::IsEmpty()) << name;
        EXPECT_EQ(SoundManager::GetClip(name) == nullptr, sound.Damaged) << name;
        if (sound.Damaged) {
            EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr(name + ".ogg")));
        } else {
            EXPECT_THAT(log.Warnings, testing::IsEmpty()) << name;
        }
    }
    engine::Resources::SetFolder(resources);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace QuillonAdventures
