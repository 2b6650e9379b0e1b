#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.1f, HighestPitch = 4;

float listenerVolume = 1;

}  // namespace

AudioSource::~AudioSource() {
    if (!ringsOut_) Stop();
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    if (Mixer* mixer = Mixer::Current()) mixer->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    if (!Clip) return;
    const float pitch = std::clamp(Pitch, LowestPitch, HighestPitch);
    endsAt_ = Loop ? std::numeric_limits<double>::infinity() : Time::Real() + Clip->Seconds() / pitch;
    ringsOut_ = !Loop && !Clip->IsStreamed();
    if (Mixer* mixer = Mixer::Current()) voice_ = mixer->Play(*Clip, volume_, pitch, Loop);
}

void AudioSource::Stop() {
    endsAt_ = 0;
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const { return Time::Real() < endsAt_; }

float ListenerVolume() { return listenerVolume; }

void SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
    if (Mixer* mixer = Mixer::Current()) mixer->SetMasterVolume(listenerVolume);
}

}  // namespace engine
