#include "engine/HandMadeOgg.h"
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
    engine::HandMadeOgg::Reseal(file, file.rfind("OggS", at));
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

// The file twice over as one stream: the second's pages numbered on from the first's, under the same number, so
// that only its headers in the middle of the stream tell it from more of the first.
std::string Relinked(const std::string& file) {
    std::string twice = file + file;
    std::uint32_t sequence = 0;
    for (std::size_t page = 0; page < twice.size(); ++sequence) {
        const std::size_t segments = static_cast<std::uint8_t>(twice[page + 26]);
        std::size_t size = 27 + segments;
        for (std::size_t i = 0; i < segments; ++i) size += static_cast<std::uint8_t>(twice[page + 27 + i]);
        const char continued = static_cast<char>(twice[page + 5] & 1);
        twice[page + 5] = static_cast<char>(continued | (page == 0 ? 2 : 0) | (page + size == twice.size() ? 4 : 0));
        for (int i = 0; i < 4; ++i) twice[page + 18 + i] = static_cast<char>(sequence >> (8 * i));
        engine::HandMadeOgg::Reseal(twice, page);
        page += size;
    }
    return twice;
}

// A file that decodes, as silence, but whose codebooks would make the decoder hold that many entries, each of that
// many values.
std::string WithCodebooks(int books, std::uint32_t entries, std::uint32_t dimensions, int lookup) {
    using namespace engine::HandMadeOgg;
    std::vector<Codebook> codebooks(books, {entries, dimensions, lookup});
    codebooks.insert(codebooks.begin(), Codebook{.Entries = 2});
    return File(Identification(), Setup(codebooks), Silence(100), 100 * 128);
}

// Damaged and hostile copies of the game's sounds, however they were damaged and whenever that is found: each is one
// warning that names its file, however often it is asked for, and then silent, and none takes long or much memory.
TEST_F(SoundManagerTest, ADamagedSoundIsToldOfOnceAndThenSilent) {
    const std::string ding = engine::Files::Read(resources / "Sounds/Ding.ogg", engine::Files::Kind::Sound);
    const std::string tune =
        engine::Files::Read(resources / "Sounds/Into the Boggy Wastes.ogg", engine::Files::Kind::Sound);
    constexpr std::size_t CutTune = 60000;  // a few seconds, so it is no longer streamed but decoded whole
    const struct {
        std::string_view Name;
        std::string Bytes;
        std::string_view Why = "";  // where it must be refused before the decoder sees it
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
        {"LastPageOverwritten", std::string(ding).replace(ding.size() - 20, 10, 10, '\0')},
        {"SecondStream", ding + ding},
        {"SecondStreamUnderTheSameNumber", Relinked(ding), "second stream"},
        // Entries times values past 32 bits, and millions of entries said in a few bits each: the decoder would die
        // on its stack, or hold gigabytes.
        {"CodebookOfAThousandMillionValues", WithCodebooks(1, 33025, 32513, 1), "codebook"},
        {"ThreeCodebooksOfEightMillionEntries", WithCodebooks(3, (1 << 23) - 1, 1, 0), "codebook"},
        {"ManyCodebooksOfEightMillionEntries", WithCodebooks(255, (1 << 23) - 1, 1, 0), "codebook"},
        {"ManyCodebooksOfSixteenMillionEntries", WithCodebooks(255, (1 << 24) - 1, 1, 0), "codebook"},
        {"ManyCodebooksOfSixteenMillionValues", WithCodebooks(255, 1 << 12, 1 << 12, 2), "codebook"},
        {"ManyCodebooksOfSixtyFiveThousandEntries", WithCodebooks(255, 1 << 16, 1, 0), "would take"},
        {"NoSound", engine::HandMadeOgg::File(engine::HandMadeOgg::Identification(),
                                              engine::HandMadeOgg::Setup({{.Entries = 2}}))},
        {"LargerThanASoundMayBe", ""},
        // Silence in blocks of 8192, for longer than a sound may last, in a file small enough to be checked at once.
        {"LongerThanHalfAnHour",
         engine::HandMadeOgg::File(engine::HandMadeOgg::Identification(1, 44100, 13, 13),
                                   engine::HandMadeOgg::Setup({{.Entries = 2}}), engine::HandMadeOgg::Silence(20000)),
         "longer than 30 minutes"},
        // Two minutes, at as many channels and as high a rate as a sound may have: more than a check decodes.
        {"EightChannelsAt192000HertzForTwoMinutes",
         engine::HandMadeOgg::File(engine::HandMadeOgg::Identification(8, 192000, 13, 13),
                                   engine::HandMadeOgg::Setup({{.Entries = 2}}), engine::HandMadeOgg::Silence(5700)),
         "longer than 1.88 minutes"},
    };
    std::filesystem::create_directories(copy / "Sounds");
    for (const auto& sound : cases) {
        engine::Files::Write(copy / fmt::format("Sounds/Damaged{}.ogg", sound.Name), sound.Bytes);
    }
    std::filesystem::resize_file(copy / "Sounds/DamagedLargerThanASoundMayBe.ogg",
                                 engine::Files::LargestFile(engine::Files::Kind::Sound) + 1);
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
        // A long one is checked on a thread of its own, and told of on the next frame.
        engine::AudioClip::AwaitChecks();
        Step();
        EXPECT_EQ(Loudest(mixer), 0) << name;
        EXPECT_THAT(log.Errors, testing::IsEmpty()) << name;
        EXPECT_EQ(SoundManager::GetClip(name), nullptr) << name;
        EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr(name + ".ogg"),
                                                                      testing::HasSubstr(sound.Why))));
    }
}

// The length that the last page claims is not taken: a click or a tune lasts as long as what decodes.
TEST_F(SoundManagerTest, ASoundLastsAsLongAsWhatDecodes) {
    std::filesystem::create_directories(copy / "Sounds");
    const struct {
        std::string_view Name;
        bool Music;  // and so streamed
    } sounds[] = {{"Ding", false}, {"Sad", true}};
    const std::int64_t claims[] = {0, -1, 1, std::int64_t{1} << 62};
    for (const auto& sound : sounds) {
        const std::string bytes =
            engine::Files::Read(resources / fmt::format("Sounds/{}.ogg", sound.Name), engine::Files::Kind::Sound);
        for (std::size_t i = 0; i < std::size(claims); ++i) {
            engine::Files::Write(copy / fmt::format("Sounds/{}{}.ogg", sound.Name, i),
                                 engine::HandMadeOgg::WithLastGranule(bytes, claims[i]));
        }
    }
    engine::Resources::SetFolder(copy);
    engine::Mixer mixer;
    const Log::Recorder log;
    for (const auto& sound : sounds) {
        engine::Resources::SetFolder(resources);
        const engine::AudioClip* original = SoundManager::GetClip(sound.Name);
        engine::AudioClip::AwaitChecks();
        ASSERT_TRUE(original);
        const float seconds = original->Seconds();
        engine::Resources::SetFolder(copy);
        for (std::size_t i = 0; i < std::size(claims); ++i) {
            const std::string name = fmt::format("{}{}", sound.Name, i);
            SCOPED_TRACE(name);
            auto& voice = engine::Object::Create().Add<engine::AudioSource>();
            SoundManager::PlayOn(voice, name, false, 0, 0, 0, 0);
            engine::AudioClip::AwaitChecks();
            ASSERT_TRUE(SoundManager::GetClip(name));
            // The last page's claim may trim its last block, as an encoder uses it to, but no more.
            EXPECT_NEAR(SoundManager::GetClip(name)->Seconds(), seconds, 2048.0f / 44100);
            EXPECT_EQ(SoundManager::GetClip(name)->IsStreamed(), sound.Music);
            Step();
            EXPECT_GT(Loudest(mixer), 0.01f);
            EXPECT_TRUE(voice.IsPlaying());
            Step(static_cast<int>(seconds * 60) + 1);
            EXPECT_FALSE(voice.IsPlaying());
            voice.Stop();
        }
    }
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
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
    engine::AudioClip::AwaitChecks();
    Step();
    EXPECT_THAT(log.Warnings,
                testing::UnorderedElementsAre(testing::HasSubstr("Tune.ogg"), testing::HasSubstr("Blip.ogg")));
    EXPECT_EQ(SoundManager::GetClip("Tune"), nullptr);
}

// A clip changed in place once it was unloaded, to one of the same size with its time put back, is checked again when
// it is next heard, for what it holds now and not for what its size and time claim.
TEST_F(SoundManagerTest, AClipChangedInPlaceIsCheckedAgain) {
    using namespace engine::HandMadeOgg;
    // As many silent packets either way, so as many bytes, in short blocks or long ones and at one rate or another.
    const auto silence = [](int packets, std::uint32_t rate, int block) {
        return File(Identification(1, rate, block, block), engine::HandMadeOgg::Setup({{.Entries = 2}}),
                    Silence(packets));
    };
    const std::string ding = engine::Files::Read(resources / "Sounds/Ding.ogg", engine::Files::Kind::Sound);
    const struct {
        std::string_view Name;
        std::string Before, After;
        float Seconds = 0;          // of what it holds after, or
        std::string_view Why = "";  // why that is refused
    } cases[] = {
        {"ShortToLong", silence(3000, 44100, 8), silence(3000, 44100, 13), 3000 * 4096 / 44100.0f},
        {"ShortToLongerThanHalfAnHour", silence(3600, 48000, 8), silence(3600, 8000, 13), 0, "longer than 30 minutes"},
        {"ShortToDamaged", ding, std::string(ding).replace(ding.size() / 2, 100, 100, '\x5a'), 0, "checksum"},
        {"LongToShort", silence(3000, 44100, 13), silence(3000, 44100, 8), 3000 * 128 / 44100.0f},
    };
    std::filesystem::create_directories(copy / "Sounds");
    engine::Resources::SetFolder(copy);
    engine::Mixer mixer;
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.Name);
        ASSERT_EQ(sound.Before.size(), sound.After.size());
        const std::filesystem::path file = copy / fmt::format("Sounds/{}.ogg", sound.Name);
        engine::Files::Write(file, sound.Before);
        ASSERT_TRUE(SoundManager::GetClip(sound.Name));
        engine::AudioClip::AwaitChecks();
        SoundManager::PlaySound(sound.Name);
        Step();

        const auto written = std::filesystem::last_write_time(file);
        SoundManager::UnloadClip(sound.Name);
        engine::Files::Write(file, sound.After);
        std::filesystem::last_write_time(file, written);
        const Log::Recorder log;
        for (int time = 0; time < 3; ++time) {
            SoundManager::PlaySound(sound.Name);
            engine::AudioClip::AwaitChecks();
            Step();
        }
        const engine::AudioClip* clip = SoundManager::GetClip(sound.Name);
        if (sound.Why.empty()) {
            ASSERT_TRUE(clip);
            EXPECT_NEAR(clip->Seconds(), sound.Seconds, 0.5f);  // less the first block or so
            EXPECT_THAT(log.Warnings, testing::IsEmpty());
        } else {
            EXPECT_EQ(clip, nullptr);
            EXPECT_THAT(log.Warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr(file.filename().string()),
                                                                          testing::HasSubstr(sound.Why))));
        }
    }
}

}  // namespace
}  // namespace QuillonAdventures
