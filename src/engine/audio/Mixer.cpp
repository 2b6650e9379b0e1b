#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/audio/VorbisFile.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

Mixer* currentMixer = nullptr;

// Volume changes are spread over about five milliseconds, so that they do not click.
constexpr float GainStep = 1 / 220.0f;
constexpr float FullScale = 32768;

// Leaves all but the loudest peaks alone, and bends those so that they never clip.
float Limited(float sample) {
    constexpr float knee = 0.8f;
    const float over = std::abs(sample) - knee;
    return over <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(over / (1 - knee)), sample);
}

}  // namespace

class Mixer::Voice {
public:
    Voice(int number, AudioClip& clip, float volume, float pitch, bool loop)
        : Number(number), Volume(volume), clip_(clip), pitch_(pitch), loop_(loop) {
        if (clip.IsStreamed()) {
            clip.CheckAgainIfChanged();
            waiting_ = !clip.IsDamaged();
            if (waiting_) Begin();
        } else {
            samples_ = clip.Decoded();
            channels_ = clip.DecodedChannels();
            step_ = pitch * clip.Rate() / AudioClip::SampleRate;
        }
    }

    bool CanBeHeard() const { return waiting_ || stream_ || samples_; }

    void AddTo(std::span<float> stereo, float master) {
        // A streamed clip begins once it has been checked; until then its voice is silent.
        if (waiting_ && !Begin()) return;
        const float target = Stopping ? 0 : Volume * master;
        float gain = gain_.value_or(target);
        for (std::size_t i = 0; i + 1 < stereo.size() && !ended_; i += 2) {
            for (; phase_ >= 1; phase_ -= 1) previous_ = std::exchange(next_, NextFrame());
            gain += std::clamp(target - gain, -GainStep, GainStep);
            const Vector2 frame = Lerp(previous_, next_, phase_) * (gain / FullScale);
            stereo[i] += frame.x;
            stereo[i + 1] += frame.y;
            phase_ += step_;
        }
        gain_ = gain;
    }

    bool IsOver() const { return ended_ || (Stopping && (waiting_ || gain_ == 0.0f)); }

    const int Number;
    float Volume;
    bool Stopping = false;

private:
    bool Begin() {
        if (!clip_.IsChecked()) return false;  // and then the file is opened on the sound device's thread
        waiting_ = false;
        stream_ = clip_.Open();
        ended_ = !stream_;
        if (ended_) return false;
        channels_ = stream_->Channels();
        step_ = pitch_ * stream_->Rate() / AudioClip::SampleRate;
        return true;
    }

    Vector2 NextFrame() {
        if (read_ == available_ && !Refill()) {
            ended_ = true;
            return {};
        }
        const std::size_t at = channels_ * read_++;
        if (stream_) return StereoOf(std::span(buffer_).subspan(at, channels_));
        return channels_ == 1 ? Vector2((*samples_)[at]) : Vector2{(*samples_)[at], (*samples_)[at + 1]};
    }

    bool Refill() {
        const bool first = available_ == 0;
        read_ = 0;
        if (stream_) {
            const std::span<std::int16_t> whole = std::span(buffer_).first(buffer_.size() / channels_ * channels_);
            try {
                available_ = stream_->Read(whole);
                if (available_ == 0 && loop_) {
                    stream_->Rewind();
                    available_ = stream_->Read(whole);
                }
            } catch (const Error& error) {
                clip_.Spoil(error);
                available_ = 0;
            }
        } else {
            available_ = first || loop_ ? samples_->size() / channels_ : 0;
        }
        return available_ > 0;
    }

    AudioClip& clip_;  // read only while it streams, as a clip of a file lives for the whole run
    const float pitch_;
    float step_ = 1;  // frames of the clip to a frame of the mix
    const bool loop_;
    bool waiting_ = false;
    std::size_t channels_ = 1;
    std::shared_ptr<const AudioClip::Samples> samples_;
    std::optional<VorbisFile> stream_;
    std::array<std::int16_t, 2048> buffer_{};
    std::size_t read_ = 0, available_ = 0;
    Vector2 previous_, next_;
    float phase_ = 1;
    std::optional<float> gain_;
    bool ended_ = false;
};

Mixer* Mixer::Current() { return currentMixer; }

Mixer::Mixer() : master_(ListenerVolume()) { currentMixer = this; }

Mixer::~Mixer() { currentMixer = nullptr; }

int Mixer::Play(AudioClip& clip, float volume, float pitch, bool loop) {
    auto voice = std::make_unique<Voice>(lastVoice_ + 1, clip, volume, pitch, loop);
    if (!voice->CanBeHeard()) return 0;
    ++lastVoice_;
    if (OnStart) OnStart(clip, loop, lastVoice_);
    const std::scoped_lock lock(mutex_);
    voices_.push_back(std::move(voice));
    return lastVoice_;
}

void Mixer::SetVolume(int voice, float volume) {
    const std::scoped_lock lock(mutex_);
    for (const auto& playing : voices_) {
        if (playing->Number == voice) playing->Volume = volume;
    }
}

void Mixer::Stop(int voice) {
    const std::scoped_lock lock(mutex_);
    for (const auto& playing : voices_) playing->Stopping |= playing->Number == voice;
}

bool Mixer::IsSounding(int voice) {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(voices_, [voice](const auto& playing) { return playing->Number == voice; });
}

void Mixer::SetMasterVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    master_ = volume;
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_) voice->AddTo(stereo, master_);
    std::erase_if(voices_, std::mem_fn(&Voice::IsOver));
    for (float& sample : stereo) sample = Limited(sample);
}

}  // namespace engine
