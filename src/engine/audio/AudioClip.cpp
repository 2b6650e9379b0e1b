#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisFile.h"
#include "engine/base/Log.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr float LongestDecodedWhole = 10;  // seconds

ResourceCache<AudioClip> clips;

}  // namespace

AudioClip* AudioClip::Find(std::string_view resourcePath) {
    // A damaged file is told of once and then left out like a missing one, so that every screen goes on as if it
    // had been heard.
    AudioClip* clip = clips.Find(resourcePath, [&]() -> std::unique_ptr<AudioClip> {
        const auto file = Resources::Locate(resourcePath, ".ogg");
        if (!file) return nullptr;
        try {
            return std::make_unique<AudioClip>(file->stem().string(), *file);
        } catch (const Error& error) {
            Log::Warning("{}, so it stays silent", error.what());
            return nullptr;
        }
    });
    return clip && !clip->IsDamaged() ? clip : nullptr;
}

std::vector<const AudioClip*> AudioClip::AllLoaded() { return clips.All<const AudioClip*>(); }

AudioClip::AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {
    const VorbisFile decoder(file_);
    frames_ = decoder.Frames();
    channels_ = decoder.Channels();
    rate_ = decoder.Rate();
}

AudioClip::AudioClip(std::string name, Samples mono)
    : name_(std::move(name)), frames_(mono.size()), samples_(std::make_shared<Samples>(std::move(mono))) {}

AudioClip::~AudioClip() = default;

bool AudioClip::IsStreamed() const { return !file_.empty() && Seconds() > LongestDecodedWhole; }

std::shared_ptr<const AudioClip::Samples> AudioClip::Decoded() {
    if (samples_ || damaged_) return samples_;
    try {
        VorbisFile decoder(file_);
        const int channels = channels_ = decoder.Channels();
        rate_ = decoder.Rate();
        Samples samples;
        samples.reserve(frames_ * DecodedChannels());
        std::vector<std::int16_t> read(1024 * channels);
        for (std::size_t frames; samples.size() < frames_ * DecodedChannels() && (frames = decoder.Read(read));) {
            for (std::size_t at = 0; at < frames * channels; at += channels) {
                if (channels == 1) {
                    samples.push_back(read[at]);
                } else {
                    const Vector2 stereo = StereoOf(std::span(read).subspan(at, channels));
                    samples.insert(samples.end(),
                                   {static_cast<std::int16_t>(stereo.x), static_cast<std::int16_t>(stereo.y)});
                }
            }
        }
        samples_ = std::make_shared<Samples>(std::move(samples));
    } catch (const Error& error) {
        Spoil(error);
    }
    return samples_;
}

std::optional<VorbisFile> AudioClip::Open() {
    if (damaged_) return std::nullopt;
    try {
        std::optional<VorbisFile> decoder(std::in_place, file_);
        rate_ = decoder->Rate();
        return decoder;
    } catch (const Error& error) {
        Spoil(error);
        return std::nullopt;
    }
}

void AudioClip::Unload() {
    if (!file_.empty()) samples_.reset();
}

// The file has changed since it was named: it is told of as then.
void AudioClip::Spoil(const std::exception& error) {
    Log::Warning("{}, so it stays silent", error.what());
    damaged_ = true;
}

}  // namespace engine
