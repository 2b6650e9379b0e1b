#include <algorithm>
#include <map>
#include <random>
#include <regex>

#include "engine/HandMadeOgg.h"
#include "engine/ShortClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/VorbisFile.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/EngineTest.h"
#include "support/HeapCount.h"

namespace engine {
namespace {

class SoundTest : public QuillonAdventures::EngineTest {
protected:
    struct Heard {
        int Cycles = 0;
        float Peak = 0;  // on the left
        float RightPeak = 0;
    };

    static AudioClip::Samples OneSecondAt441Hertz() {
        AudioClip::Samples samples(AudioClip::SampleRate);
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 16384 * std::sin(2 * Pi * (i % 100) / 100);
        return samples;
    }

    Heard Listen(float seconds) {
        std::vector<float> stereo(2 * static_cast<int>(AudioClip::SampleRate * seconds));
        mixer.Mix(stereo);
        Heard heard;
        for (std::size_t i = 2; i < stereo.size(); i += 2) {
            heard.Cycles += stereo[i - 2] <= 0 && stereo[i] > 0;
            heard.Peak = std::max(heard.Peak, stereo[i]);
            heard.RightPeak = std::max(heard.RightPeak, stereo[i + 1]);
        }
        return heard;
    }

    Mixer mixer;
    AudioClip tone{"tone", OneSecondAt441Hertz()};
    AudioSource& source = Object::Create().Add<AudioSource>();
};

TEST_F(SoundTest, DoublePitchIsAnOctaveUpAndHalfAsLong) {
    source.Clip = &tone;
    source.Pitch = 2;
    source.Play();
    EXPECT_NEAR(Listen(0.25f).Cycles, 441 * 2 * 0.25, 2);
    Listen(0.26f);
    EXPECT_EQ(Listen(0.1f).Peak, 0);
}

TEST_F(SoundTest, ALoopFollowsItsFadeAndTheListenersVolume) {
    source.Clip = &tone;
    source.Loop = true;
    source.Play();
    for (const float volume : {1.0f, 0.5f, 0.1f}) {
        source.SetVolume(volume);
        Listen(0.6f);
        EXPECT_NEAR(Listen(0.1f).Peak, volume / 2, 0.01f);
    }
    mixer.SetMasterVolume(0);
    Listen(0.01f);
    EXPECT_EQ(Listen(0.1f).Peak, 0);
}

TEST_F(SoundTest, ManyVoicesNeverClip) {
    for (int voice = 0; voice < 32; ++voice) mixer.Play(tone, 1, 1, false);
    EXPECT_LE(Listen(0.1f).Peak, 1);
}

// Decoded at their own channel count and rate, mixed down to both sides, and as long as they are.
TEST_F(SoundTest, ShortClipsOfManyChannelsAreMixedDown) {
    const Log::Recorder log;
    for (const auto& [name, bytes] :
         {std::pair{"Stereo", ShortClips::Stereo}, {"SixChannels", ShortClips::SixChannels}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = saves / fmt::format("{}.ogg", name);
        Files::Write(file, bytes);
        AudioClip clip(name, file);
        EXPECT_NEAR(clip.Seconds(), 0.05f, 1e-4f);
        source.Clip = &clip;
        source.Play();
        const Heard heard = Listen(0.04f);
        EXPECT_NEAR(heard.Cycles, 440 * 0.04f, 2);
        EXPECT_GT(heard.Peak, 0.2f);
        EXPECT_NEAR(heard.RightPeak, heard.Peak, 0.01f);
        Listen(0.02f);
        EXPECT_EQ(Listen(0.05f).Peak, 0);
    }
    EXPECT_THAT(log.Warnings, testing::IsEmpty());
}

// The standard gains: the fronts whole on their side, the front centre in both and the surrounds on their side at
// -3 dB, and the low-frequency channel in neither. One channel at a time, for each layout.
TEST(StereoOf, EachChannelGoesWhereItsLayoutPutsIt) {
    constexpr float Down = 0.70710678f;
    const Vector2 left{1, 0}, right{0, 1}, centre(Down), leftSurround{Down, 0}, rightSurround{0, Down}, none;
    const std::vector<std::vector<Vector2>> layouts = {
        {Vector2(1)},
        {left, right},
        {left, centre, right},
        {left, right, leftSurround, rightSurround},
        {left, centre, right, leftSurround, rightSurround},
        {left, centre, right, leftSurround, rightSurround, none},
        {left, centre, right, leftSurround, rightSurround, centre, none},
        {left, centre, right, leftSurround, rightSurround, leftSurround, rightSurround, none},
    };
    for (const auto& gains : layouts) {
        for (std::size_t lit = 0; lit < gains.size(); ++lit) {
            SCOPED_TRACE(fmt::format("channel {} of {}", lit, gains.size()));
            std::vector<std::int16_t> frame(gains.size());
            frame[lit] = 20000;
            const Vector2 stereo = StereoOf(frame) / 20000.0f;
            EXPECT_NEAR(stereo.x, gains[lit].x, 1e-4f);
            EXPECT_NEAR(stereo.y, gains[lit].y, 1e-4f);
        }
    }
}

TEST_F(SoundTest, MusicStreamsPastItsEndWhenItLoops) {
    source.Clip = AudioClip::Find("Sounds/Sad");
    ASSERT_TRUE(source.Clip && source.Clip->IsStreamed());
    AudioClip::AwaitChecks();
    source.Loop = true;
    source.Pitch = 4;
    source.Play();
    Listen(source.Clip->Seconds() / 4);
    EXPECT_GT(Listen(1).Peak, 0.01f);
}

// Silent packets as large as a page, as many as make `bytes`.
std::vector<std::string> Padding(std::size_t bytes) {
    return std::vector<std::string>(bytes / 60000, std::string(60000, '\0'));
}

// What one decoder holds, counted through every allocation as it is opened and decodes its first second: never more
// than a sound may, and for headers within the bounds no more than they were reckoned at. Each of those beyond would
// have the decoder hold tens or hundreds of MiB, even in files that meet every other bound.
TEST_F(SoundTest, ADecoderHoldsNoMoreThanItsHeadersAreReckonedAt) {
    if (!QuillonAdventures::HeapCount::Counts) GTEST_SKIP() << "the heap is counted only in a sanitized build";
    using namespace HandMadeOgg;
    const Codebook two{.Entries = 2}, lattice{65536, 16, 1, true}, plain{65536, 16};
    std::vector<Codebook> lattices(61, lattice);
    lattices[0] = two;
    const struct {
        std::string_view Name;
        std::string Bytes;
        std::string_view Why = "";  // when it is refused
    } cases[] = {
        // As large as a file may be, so that it may hold as many entries and values as they declare.
        {"SixtyLatticesOfAMillionValues",
         Paged(Identification(), Comments(), HandMadeOgg::Setup(lattices), Padding(16'700'000)), "MiB"},
        {"ResiduesOfEveryCombination",
         Paged(Identification(), Comments(), HandMadeOgg::Setup({two, plain}, true, {64, 2, 1}), {}), "MiB"},
        {"ManyComments", Paged(Identification(), Comments(0, 60'000, 0), HandMadeOgg::Setup({two}), {}), "comments"},
        {"LongComments", Paged(Identification(), Comments(0, 1000, 8000), HandMadeOgg::Setup({two}), {}),
         "headers hold"},
        {"LongVendorString", Paged(Identification(), Comments(6 << 20, 0, 0), HandMadeOgg::Setup({two}), {}),
         "headers hold"},
        {"ALatticeOfAMillionValues",
         Paged(Identification(), Comments(), HandMadeOgg::Setup({two, lattice}), Silence(400))},
        {"CommentsAndAPicture",
         Paged(Identification(), Comments(1 << 20, 1000, 100), HandMadeOgg::Setup({two}), Silence(400))},
        {"EightChannelsInLongBlocks", Paged(Identification(8, VorbisFile::HighestRate, 13, 13), Comments(),
                                            HandMadeOgg::Setup({two}), Silence(100))},
        {"Music", Files::Read(Resources::Folder() / "Sounds/Sad.ogg", Files::Kind::Sound)},
    };
    std::vector<std::int16_t> read(VorbisFile::MostChannels * 4096);
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.Name);
        auto bytes = std::make_shared<const std::string>(sound.Bytes);
        std::size_t reckoned = 0;
        std::string refused;
        const QuillonAdventures::HeapCount count;
        try {
            VorbisFile file(std::move(bytes), std::string(sound.Name));
            reckoned = file.Bytes();
            for (std::size_t frames = 0; frames < VorbisFile::HighestRate && file.Read(read) > 0;) {
                frames += read.size() / file.Channels();
            }
        } catch (const Error& error) {
            refused = error.what();
        }
        EXPECT_LE(count.Peak(), VorbisFile::MostBytes);
        if (sound.Why.empty()) {
            EXPECT_EQ(refused, "");
            EXPECT_LE(count.Peak(), reckoned);
        } else {
            EXPECT_THAT(refused, testing::HasSubstr(sound.Why));
        }
    }
}

// However many voices play one streamed clip, its decoders together hold no more than a clip's may, whether they were
// asked for while it was checked or once it was; and they are opened on the game's thread, for those asked for while
// it was checked on the next frame, so the mix opens none, nor as they go back to the start.
TEST_F(SoundTest, ThirtyTwoVoicesOfOneClipHoldNoMoreThanAClipMay) {
    if (!QuillonAdventures::HeapCount::Counts) GTEST_SKIP() << "the heap is counted only in a sanitized build";
    using namespace HandMadeOgg;
    const std::filesystem::path file = saves / "Lattice.ogg";
    Files::Write(file, Paged(Identification(), Comments(), HandMadeOgg::Setup({{.Entries = 2}, {65536, 16, 1, true}}),
                             Padding(AudioClip::StreamedAbove + 100'000)));
    for (const bool checkedFirst : {false, true}) {
        SCOPED_TRACE(checkedFirst ? "asked for once checked" : "asked for while checked");
        AudioClip clip("Lattice", file);
        if (checkedFirst) AudioClip::AwaitChecks();
        const QuillonAdventures::HeapCount voices;
        std::vector<int> playing;
        for (int voice = 0; voice < 32; ++voice) playing.push_back(mixer.Play(clip, 1, 1, true));
        AudioClip::AwaitChecks();
        ASSERT_TRUE(clip.IsStreamed() && !clip.IsDamaged());
        // At its peak, and in all: a decoder that built its tables again in the mix, as it went back to the start,
        // would free as much as it took.
        const auto mixing = [&](float seconds) {
            const QuillonAdventures::HeapCount count;
            Listen(seconds);
            return std::pair(count.Peak(), count.Allocated());
        };
        const auto waiting = mixing(0.1f);
        EXPECT_LT(waiting.first, 1 << 20);
        EXPECT_LT(waiting.second, clip.DecoderBytes());
        mixer.Update();
        const auto begun = mixing(2 * clip.Seconds() + 0.1f);  // twice round
        EXPECT_LT(begun.first, 1 << 20);
        EXPECT_LT(begun.second, clip.DecoderBytes());
        EXPECT_LE(voices.Peak(), Mixer::MostBytesOfAClip);
        EXPECT_GT(voices.Held(), 2 * clip.DecoderBytes());
        for (const int voice : playing) mixer.Stop(voice);
        Listen(0.1f);
        ASSERT_FALSE(std::ranges::any_of(playing, [&](int voice) { return mixer.IsSounding(voice); }));
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Not run in CI: ten thousand setup headers of random codebooks and random bits, in files whose pages are sealed,
// through the checks and the decoder. Run it under the sanitizers with --gtest_also_run_disabled_tests; it prints
// how many ended each way.
TEST(RandomSetups, DISABLED_EndEachInOneWay) {
    using namespace HandMadeOgg;
    std::mt19937 random(20261230);
    const auto below = [&](std::uint64_t end) {
        return std::uniform_int_distribution<std::uint64_t>(0, end - 1)(random);
    };
    const auto spread = [&](int bits) { return below(std::uint64_t{1} << below(bits + 1)); };
    const auto bytes = [&](std::size_t count) {
        std::string text(count, '\0');
        for (char& byte : text) byte = static_cast<char>(below(256));
        return text;
    };
    std::map<std::string, int> outcomes;
    for (int file = 0; file < 10000; ++file) {
        std::string setup;
        if (const int kind = static_cast<int>(below(4)); kind == 0) {
            setup = "\x05vorbis" + bytes(1 + below(400));
        } else if (kind == 1) {
            // Codebooks that begin as they should, of any size, and go on at random.
            Bits bits;
            const int books = 1 + static_cast<int>(below(8));
            bits.Put("\x05vorbis").Put(books - 1, 8);
            for (int book = 0; book < books; ++book) {
                bits.Put(below(16) == 0 ? below(1 << 24) : 0x564342, 24).Put(spread(16), 16).Put(spread(24), 24);
                bits.Put(below(2), 1).Put(bytes(below(64)));
            }
            setup = bits.Put(bytes(below(100))).Bytes();
        } else {
            // Whole codebooks, within the bounds or near them, and a setup that decodes or is cut anywhere.
            std::vector<Codebook> books{{.Entries = 2}};
            for (std::uint64_t book = below(12); book > 0; --book) {
                const auto entries =
                    static_cast<std::uint32_t>(below(2) ? std::uint64_t{1} << below(18) : 1 + spread(17));
                books.push_back({entries, static_cast<std::uint32_t>(1 + spread(4)), static_cast<int>(below(3) == 0)});
            }
            setup = HandMadeOgg::Setup(books, below(2) == 1);
            if (below(2)) setup.resize(below(setup.size() + 1));
            if (below(2)) setup += bytes(below(50));
        }
        const int channels = below(8) == 0 ? static_cast<int>(below(256)) : 1 + static_cast<int>(below(8));
        const std::string identification = Bits()
                                               .Put("\x01vorbis")
                                               .Put(below(16) == 0 ? below(1 << 16) : 0, 32)
                                               .Put(channels, 8)
                                               .Put(below(8) == 0 ? below(1ull << 32) : 44100, 32)
                                               .Put(0, 32)
                                               .Put(0, 32)
                                               .Put(0, 32)
                                               .Put(below(4) == 0 ? below(16) : 8, 4)
                                               .Put(below(4) == 0 ? below(16) : 11, 4)
                                               .Put(1, 1)
                                               .Bytes();
        std::vector<std::string> audio(below(20));
        for (std::string& packet : audio) packet = below(2) ? std::string(1 + below(3), '\0') : bytes(1 + below(50));
        const std::string ogg = File(identification, setup, audio, static_cast<std::int64_t>(spread(62)));
        std::string outcome;
        try {
            VorbisFile decoder(std::make_shared<const std::string>(ogg), "random");
            std::vector<std::int16_t> read(1024 * decoder.Channels());
            std::size_t frames = 0;
            for (std::size_t got; (got = decoder.Read(read)) > 0;) frames += got;
            outcome = frames > 0 ? "decoded to some frames" : "decoded to nothing";
        } catch (const Error& error) {
            outcome = std::regex_replace(error.what(), std::regex("[0-9]+"), "N");
        }
        ++outcomes[outcome];
    }
    for (const auto& [outcome, count] : outcomes) fmt::print("{:6} {}\n", count, outcome);
}

}  // namespace
}  // namespace engine
