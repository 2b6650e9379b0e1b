#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisFile.h"

namespace engine {

// Sums the playing voices. Mix runs on the sound device's thread, all else on the game's.
// One exists at a time; while there is none the game is silent and decodes nothing.
// A streamed clip's voice opens its decoder on the game's thread, never while the sound device waits for the mix;
// and the decoders of one clip's voices together hold at most a few sounds' worth, beyond which a voice is silent.
class Mixer {
public:
    static constexpr std::size_t MostBytesOfAClip = 4 * VorbisFile::MostBytes;

    static Mixer* Current();

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Gives the voice's number, or 0 when the clip is found damaged.
    int Play(AudioClip& clip, float volume, float pitch, bool loop);
    void SetVolume(int voice, float volume);
    void Stop(int voice);
    void SetMasterVolume(float volume);
    bool IsSounding(int voice);  // or waiting to be heard
    // Every frame: begins the voices whose streamed clips have been checked since they were asked for.
    void Update();

    // Told of each clip that starts, and whether it loops: what a test hears of the game.
    std::function<void(const AudioClip& clip, bool loop, int voice)> OnStart;

    void Mix(std::span<float> stereo);

private:
    class Voice;

    // On the game's thread: none when the clip's voices hold as much as they may, or it is damaged.
    std::optional<VorbisFile> Open(AudioClip& clip);

    std::mutex mutex_;
    std::vector<std::unique_ptr<Voice>> voices_;
    float master_;
    int lastVoice_ = 0;
};

}  // namespace engine
