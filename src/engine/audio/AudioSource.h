#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip at a time, the same wherever its object stands. When the source goes, a short sound rings out,
// while music and loops stop.
class AudioSource final : public Component {
public:
    static constexpr bool Passive = true;

    ~AudioSource() override;

    // These three are read by Play.
    AudioClip* Clip = nullptr;
    float Pitch = 1;
    bool Loop = false;

    float Volume() const { return volume_; }
    void SetVolume(float volume);

    void Play();  // from the start; without a clip it only stops
    void Stop();
    bool IsPlaying() const;  // by the game's clock, so the same with and without a sound device

private:
    float volume_ = 1;
    int voice_ = 0;
    mutable double endsAt_ = 0;
    // Of a clip still being checked, whose length is not yet known.
    mutable const AudioClip* unchecked_ = nullptr;
    double startedAt_ = 0;
    float pitch_ = 1;
    bool ringsOut_ = false;
};

// Scales every sound, music included.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace engine
