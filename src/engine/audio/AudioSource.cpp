/*
 * Pairs a mixer voice with an end time on the clock, so that whether a source is playing is never
 * asked of the mixer. Volumes are kept here too, and so outlast a mixer.
 */
#include "engine/audio/AudioSource.h"

#include <limits>
#include <utility>

#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.1f, HighestPitch = 4;

// A new mixer takes its master volume from here.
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
    // Keeps the divisor below above zero: a Pitch of 0 becomes 0.1, and 2 seconds last 20.
    pitch_ = std::clamp(Pitch, LowestPitch, HighestPitch);
    startedAt_ = Time::Real();
    ringsOut_ = !Loop && !Clip->IsStreamed();
    if (Mixer* mixer = Mixer::Current()) voice_ = mixer->Play(*Clip, volume_, pitch_, Loop);
    if (Loop) {
        endsAt_ = std::numeric_limits<double>::infinity();
    } else if (Clip->IsChecked()) {
        endsAt_ = startedAt_ + Clip->Seconds() / pitch_;
    } else {
        endsAt_ = std::numeric_limits<double>::infinity();
        unchecked_ = Clip;
    }
}

void AudioSource::Stop() {
    endsAt_ = 0;
    unchecked_ = nullptr;
    // Voice numbers begin at 1, so 0 stops nothing.
    if (Mixer* mixer = Mixer::Current()) mixer->Stop(std::exchange(voice_, 0));
}

bool AudioSource::IsPlaying() const {
    // Reckoned once, from when Play was called: 60 seconds at pitch 1.5 end 40 after it, however
    // late the check.
    if (unchecked_ && unchecked_->IsChecked())
        endsAt_ = startedAt_ + std::exchange(unchecked_, nullptr)->Seconds() / pitch_;
    return Time::Real() < endsAt_;
}

float ListenerVolume() { return listenerVolume; }

void SetListenerVolume(float volume) {
    listenerVolume = Clamp01(volume);
    if (Mixer* mixer = Mixer::Current()) mixer->SetMasterVolume(listenerVolume);
}

}  // namespace engine
