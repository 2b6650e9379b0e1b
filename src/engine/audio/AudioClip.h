#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class VorbisFile;

// A sound resource. Pointers to it are good for the whole run. A file is checked once, decoded from its first page
// to its last, so that its length is what decodes rather than what its last page claims: a short one when it is
// named, keeping its samples, and a long one, which is streamed from its bytes in memory, on a thread of its own
// while the game goes on. Either is checked again when heard if the file has changed since, or if what is read of
// it again, once unloaded, is not what was checked.
// A file found damaged at any point, when it is checked or when it is heard, is one warning and then silent.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;  // of the mix; a clip may have another, and is played at its own speed
    static constexpr std::uintmax_t StreamedAbove = 256 << 10;  // bytes of file
    static constexpr float LongestDecodedWhole = 10;            // seconds
    static constexpr float LongestStreamed = 30 * 60;           // seconds
    // What a check decodes at most, in samples of all its channels: half an hour of stereo at 48 kHz, some seconds of
    // work. A file of more channels or a higher rate may last that much less.
    static constexpr std::uint64_t MostSamplesChecked = static_cast<std::uint64_t>(LongestStreamed) * 48000 * 2;

    using Samples = std::vector<std::int16_t>;

    // Such as "Sounds/Ding", in the resource folder of the moment; null when missing or damaged.
    static AudioClip* Find(std::string_view resourcePath);
    static std::vector<const AudioClip*> AllLoaded();
    // Warns of the files found damaged on other threads since the last call. The engine calls it every frame.
    static void TellDamage();
    // Waits until every file named so far has been checked.
    static void AwaitChecks();

    AudioClip(std::string name, std::filesystem::path file);  // throws when a short one is damaged
    AudioClip(std::string name, Samples mono);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    // 0 until checked.
    float Seconds() const;
    int Rate() const { return rate_; }
    bool IsChecked() const { return state_ != State::Checking; }
    bool IsDamaged() const { return state_ == State::Damaged; }
    // What a decoder of the file holds at most, once checked.
    std::size_t DecoderBytes() const { return decoderBytes_; }

    // Long clips are decoded from their file as they play, never whole.
    bool IsStreamed() const { return streamed_; }
    // A clip decoded whole is kept mono when its file is, and mixed down to stereo when it has more channels.
    int DecodedChannels() const { return channels_ == 1 ? 1 : 2; }
    // Checks the file again first when it has changed since it was checked.
    std::shared_ptr<const Samples> Decoded();  // null once damaged
    void CheckAgainIfChanged();                // a streamed one, on its own thread; read again if unloaded
    std::optional<VorbisFile> Open();          // for streaming, once checked; empty once damaged or unloaded
    void Unload();                             // frees the samples or bytes once no voice needs them

    // On any thread: the file is damaged, and is told of on the game's.
    void Spoil(const std::exception& error);

private:
    enum class State { Checking, Sound, Damaged };
    struct Stamp {
        std::uintmax_t Size = 0;
        std::int64_t Changed = 0;
        bool operator==(const Stamp&) const = default;
    };

    Stamp StampNow() const;  // throws when it is too large or not a file
    void CheckShort();
    void CheckStreamed();
    void BeginStreamedCheck();  // with the mutex held

    std::string name_;
    std::filesystem::path file_;
    bool streamed_ = false;
    std::atomic<State> state_ = State::Sound;
    std::atomic<std::size_t> frames_ = 0;
    std::atomic<int> channels_ = 1;
    std::atomic<int> rate_ = SampleRate;
    std::atomic<std::size_t> decoderBytes_ = 0;
    std::shared_ptr<const Samples> samples_;

    std::mutex mutex_;  // guards what follows
    Stamp checked_;
    std::optional<std::uint64_t> checkedContent_;  // a hash of the bytes of a streamed one, once checked whole
    std::shared_ptr<const std::string> bytes_;     // of a streamed one
    std::string untold_;
    std::shared_future<void> checking_;
    std::atomic<bool> abandoned_ = false;
};

}  // namespace engine
