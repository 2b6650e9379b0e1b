#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Sums the playing voices. Mix runs on the sound device's thread, all else on the game's.
// One exists at a time; while there is none the game is silent and decodes nothing.
class Mixer {
public:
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

    // Told of each clip that starts, and whether it loops: what a test hears of the game.
    std::function<void(const AudioClip& clip, bool loop, int voice)> OnStart;

    void Mix(std::span<float> stereo);

private:
    class Voice;

    std::mutex mutex_;
    std::vector<std::unique_ptr<Voice>> voices_;
    float master_;
    int lastVoice_ = 0;
};

}  // namespace engine
