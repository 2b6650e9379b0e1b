#include "engine/ShortClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "presentation/SoundManager.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {
namespace {

// Each test that plays from a resource folder of its own has the game's own put back however it ends.
class SoundManagerTest : public EngineTest {
protected:
    void SetUp() override { SoundManager::Init(); }

    void TearDown() override {
        engine::Resources::SetFolder(resources);
        EngineTest::TearDown();
    }

    // The loudest sample of the next tenth of a second.
    static float Loudest(engine::Mixer& mixer) {
        std::vector<float> stereo(2 * engine::AudioClip::SampleRate / 10);
        mixer.Mix(stereo);
        float loudest = 0;
        for (const float sample : stereo) loudest = std::max(loudest, std::abs(sample));
        return loudest;
    }

    // Of every piece of music that can be heard, quietest first.
    static std::vector<float> MusicVolumes() {
        std::vector<float> volumes;
        for (const engine::Object object : engine::Object::All()) {
            if (object.Name() == "Music") volumes.push_back(object.Require<engine::AudioSource>().Volume());
        }
        std::ranges::sort(volumes);
        return volumes;
    }

    // A copy, since the folder is changed and then put back.
    const std::filesystem::path resources = engine::Resources::Folder();
    const std::filesystem::path copy = saves / "resources";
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

// The file with the page that holds `at` given its checksum again, as whoever wrote the damage would have.
std::string Resealed(std::string file, std::size_t at) {
    const std::size_t page = file.rfind("OggS", at), segments = static_cast<std::uint8_t>(file[page + 26]);
    std::size_t size = 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(file[page + 27 + i]);
    file.replace(page + 22, 4, 4, '\0');
    std::uint32_t sum = 0;
    for (const char byte : std::string_view(file).substr(page, size)) {
        sum ^= static_cast<std::uint32_t>(static_cast<std::uint8_t>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = (sum << 1) ^ ((sum & 0x80000000u) ? 0x04c11db7u : 0);
    }
    for (int i = 0; i < 4; ++i) file[page + 22 + i] = static_cast<char>(sum >> (8 * i));
    return file;
}

// Claims a thousand comments that are not there.
std::string WithCommentsMissing(std::string file) {
    const std::size_t packet = file.find("\x03vorbis"), vendor = static_cast<std::uint8_t>(file[packet + 7]);
    file.replace(packet + 11 + vendor, 4, std::string("\xe8\x03\0\0", 4));
    return Resealed(file, packet);
}

// The identification header written as `header`, at `at` bytes past its version.
std::string WithHeader(std::string file, std::size_t at, std::string_view header) {
    const std::size_t packet = file.find("\x01vorbis");
    file.replace(packet + 11 + at, header.size(), header);
    return Resealed(file, packet);
}

// Damaged copies of the game's sounds, however they were damaged and whenever that is found: each is one warning that
// names its file, however often it is asked for, and then silent.
TEST_F(SoundManagerTest, ADamagedSoundIsToldOfOnceAndThenSilent) {
    const std::string ding = engine::Files::Read(resources / "Sounds/Ding.ogg", engine::Files::Kind::Sound);
    const std::string tune =
        engine::Files::Read(resources / "Sounds/Into the Boggy Wastes.ogg", engine::Files::Kind::Sound);
    constexpr std::size_t CutTune = 60000;  // a few seconds, so it is no longer streamed but decoded whole
    const struct {
        std::string_view Name;
        std::string Bytes;
    } cases[] = {
        {"Empty", ""},
        {"Scrawled", std::string(ding).replace(0, 8, "QUILLON!")},
        {"Cut", ding.substr(0, ding.size() / 2)},
        {"CutTune", tune.substr(0, CutTune)},
        {"Overwritten", std::string(tune).replace(tune.size() / 2, 3000, 3000, '\x5a')},
        {"CommentsMissing", WithCommentsMissing(ding)},
        {"NineChannels", WithHeader(ding, 0, "\x09")},
        {"SampledAt4000Hertz", WithHeader(ding, 1, std::string("\xa0\x0f\0\0", 4))},
        {"SixChannelsOverwritten", std::string(engine::ShortClips::SixChannels).replace(2000, 100, 100, '\0')},
    };
    std::filesystem::create_directories(copy / "Sounds");
    for (const auto& sound : cases) {
        engine::Files::Write(copy / fmt::format("Sounds/Damaged{}.ogg", sound.Name), sound.Bytes);
    }
    engine::Resources::SetFolder(copy);
    engine::Mixer mixer;
    for (const auto& sound : cases) {
        const std::string name = fmt::format("Damaged{}", sound.Name);
        const Log::Recorder log;
        for (int time = 0; time < 3; ++time) {
            SoundManager::PlaySound(name);
            SoundManager::PlaySound(name, true, 0.1f, 0.1f);
            SoundManager::PlayMusicNow(time % 2 == 0 ? name : "NoSuchTune", true);
            Step();
            EXPECT_EQ(Loudest(mixer), 0) << name;
        }
        EXPECT_THAT(log.Errors, testing::IsEmpty()) << name;
        EXPECT_EQ(SoundManager::GetClip(name), nullptr) << name;
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::HasSubstr(name + ".ogg")));
    }
}

// A sound that was sound when it was named and is damaged by the time it is heard is told of then, once.
TEST_F(SoundManagerTest, ASoundDamagedAfterItWasNamedIsToldOfWhenHeard) {
    std::filesystem::create_directories(copy / "Sounds");
    const std::string tune = engine::Files::Read(resources / "Sounds/Sad.ogg", engine::Files::Kind::Sound);
    const std::string ding = engine::Files::Read(resources / "Sounds/Ding.ogg", engine::Files::Kind::Sound);
    engine::Files::Write(copy / "Sounds/Tune.ogg", tune);
    engine::Files::Write(copy / "Sounds/Blip.ogg", ding);
    engine::Resources::SetFolder(copy);
    ASSERT_TRUE(SoundManager::GetClip("Tune") && SoundManager::GetClip("Blip"));
    engine::Files::Write(copy / "Sounds/Tune.ogg", tune.substr(0, tune.size() - 1));
    engine::Files::Write(copy / "Sounds/Blip.ogg", ding.substr(1));

    engine::Mixer mixer;
    const Log::Recorder log;
    for (int time = 0; time < 3; ++time) {
        SoundManager::PlayMusicNow(time % 2 == 0 ? "Tune" : "NoSuchTune", true);
        SoundManager::PlaySound("Blip");
        Step();
        EXPECT_EQ(Loudest(mixer), 0);
    }
    EXPECT_THAT(log.Warnings,
                testing::UnorderedElementsAre(testing::HasSubstr("Tune.ogg"), testing::HasSubstr("Blip.ogg")));
    EXPECT_EQ(SoundManager::GetClip("Tune"), nullptr);
}

}  // namespace
}  // namespace QuillonAdventures
