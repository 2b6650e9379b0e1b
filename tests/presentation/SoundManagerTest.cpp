#include "engine/audio/AudioSource.h"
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

}  // namespace
}  // namespace QuillonAdventures
