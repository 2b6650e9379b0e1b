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
    return clips.Find(resourcePath, [&]() -> std::unique_ptr<AudioClip> {
        const auto file = Resources::Locate(resourcePath, ".ogg");
        if (!file) return nullptr;
        try {
            return std::make_unique<AudioClip>(file->stem().string(), *file);
        } catch (const Error& error) {
            Log::Warning("{}, so it stays silent", error.what());
            return nullptr;
        }
    });
}

std::vector<const AudioClip*> AudioClip::AllLoaded() { return clips.All<const AudioClip*>(); }

AudioClip::AudioClip(std::string name, std::filesystem::path file)
    : name_(std::move(name)), file_(std::move(file)), frames_(VorbisFile(file_).Frames()) {}

AudioClip::AudioClip(std::string name, Samples mono)
    : name_(std::move(name)), frames_(mono.size()), mono_(std::make_shared<Samples>(std::move(mono))) {}

bool AudioClip::IsStreamed() const { return !file_.empty() && Seconds() > LongestDecodedWhole; }

std::shared_ptr<const AudioClip::Samples> AudioClip::Mono() {
    if (!mono_) {
        Samples samples(frames_);
        samples.resize(VorbisFile(file_).Read(samples, 1));
        mono_ = std::make_shared<Samples>(std::move(samples));
    }
    return mono_;
}

void AudioClip::Unload() {
    if (!file_.empty()) mono_.reset();
}

}  // namespace engine
