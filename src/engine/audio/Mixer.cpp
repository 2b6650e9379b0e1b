#include "engine/audio/Mixer.h"

#include <algorithm>
#include <array>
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
    // A streamed clip's voice waits, silent, for its decoder.
    Voice(int number, AudioClip& clip, float volume, float pitch, bool loop)
        : Number(number), Volume(volume), clip_(clip), pitch_(pitch), loop_(loop) {
        // A short clip found long once it was read again is streamed from then on.
        if (!clip.IsStreamed()) {
            samples_ = clip.Decoded();
            channels_ = clip.DecodedChannels();
            step_ = pitch * clip.Rate() / AudioClip::SampleRate;
        }
        if (clip.IsStreamed()) {
            clip.CheckAgainIfChanged();
            waiting_ = !clip.IsDamaged();
        }
    }

    bool CanBeHeard() const { return waiting_ || stream_ || samples_; }
    bool IsWaiting() const { return waiting_; }
    bool Streams() const { return stream_.has_value(); }
    AudioClip& Clip() const { return clip_; }

    // With the decoder opened for it, or none.
    void Begin(std::optional<VorbisFile> stream) {
        waiting_ = false;
        stream_ = std::move(stream);
        ended_ = !stream_;
        if (ended_) return;
        channels_ = stream_->Channels();
        step_ = pitch_ * stream_->Rate() / AudioClip::SampleRate;
    }

    void AddTo(std::span<float> stereo, float master) {
        if (waiting_) return;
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
    if (voice->IsWaiting() && clip.IsChecked()) voice->Begin(Open(clip));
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

std::optional<VorbisFile> Mixer::Open(AudioClip& clip) {
    std::size_t decoders = 1;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& voice : voices_) decoders += voice->Streams() && &voice->Clip() == &clip;
    }
    // Only this thread opens decoders, so no more are held once the lock is let go.
    if (decoders * clip.DecoderBytes() > MostBytesOfAClip) return std::nullopt;
    return clip.Open();
}

void Mixer::Update() {
    std::vector<std::pair<int, AudioClip*>> ready;
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& voice : voices_) {
            if (voice->IsWaiting() && voice->Clip().IsChecked()) ready.emplace_back(voice->Number, &voice->Clip());
        }
    }
    for (const auto& [number, clip] : ready) {
        std::optional<VorbisFile> stream = Open(*clip);
        const std::scoped_lock lock(mutex_);
        // It may have been stopped meanwhile, and then the decoder goes with it.
        const auto voice = std::ranges::find(voices_, number, &Voice::Number);
        if (voice != voices_.end() && (*voice)->IsWaiting()) (*voice)->Begin(std::move(stream));
    }
}

void Mixer::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.0f);
    std::vector<std::unique_ptr<Voice>> over;  // let go of once the lock is, as a decoder takes a while to free
    {
        const std::scoped_lock lock(mutex_);
        for (auto& voice : voices_) {
            voice->AddTo(stereo, master_);
            if (voice->IsOver()) over.push_back(std::move(voice));
        }
        std::erase(voices_, nullptr);
    }
    for (float& sample : stereo) sample = Limited(sample);
}

}  // namespace engine
