#include "engine/audio/AudioClip.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "engine/audio/VorbisFile.h"
#include "engine/base/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/ResourceCache.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

std::mutex registryMutex;
std::vector<AudioClip*> registry;  // every clip of a file
std::atomic<bool> damageUntold = false;

// By the file found, the folder's path with the resource's, so that a clip of one resource folder is never taken
// for the same name in another. After the registry, which its clips leave as they go.
ResourceCache<AudioClip> clips;

struct Decoding {
    std::size_t Frames = 0;
    AudioClip::Samples Samples;
};

// Decodes the file from its start: the first `kept` frames as mono or stereo samples, and `counted` frames in all
// at most; reading on once it has as many, so that the last answer tells whether there were more.
Decoding Decode(VorbisFile& file, std::size_t kept, std::size_t counted, const std::atomic<bool>& abandoned) {
    const int channels = file.Channels();
    Decoding decoding;
    std::vector<std::int16_t> read(1024 * channels);
    for (std::size_t frames; decoding.Frames <= counted && !abandoned && (frames = file.Read(read));) {
        const std::size_t keep = decoding.Frames < kept ? std::min(frames, kept - decoding.Frames) : 0;
        for (std::size_t at = 0; at < keep * channels; at += channels) {
            if (channels == 1) {
                decoding.Samples.push_back(read[at]);
            } else {
                const Vector2 stereo = StereoOf(std::span(read).subspan(at, channels));
                const auto sample = [](float value) {
                    return static_cast<std::int16_t>(std::clamp(value, -32768.0f, 32767.0f));
                };
                decoding.Samples.insert(decoding.Samples.end(), {sample(stereo.x), sample(stereo.y)});
            }
        }
        decoding.Frames += frames;
    }
    return decoding;
}

// Of the bytes of a file, to tell whether what is read again is what was checked.
std::uint64_t ContentOf(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash ^ bytes.size();
}

}  // namespace

AudioClip* AudioClip::Find(std::string_view resourcePath) {
    TellDamage();
    // A damaged file is told of once and then left out like a missing one, so that every screen goes on as if it
    // had been heard.
    const std::string key = Resources::Key(resourcePath);
    AudioClip* clip = clips.Find(key, [&]() -> std::unique_ptr<AudioClip> {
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

void AudioClip::TellDamage() {
    if (!damageUntold.exchange(false)) return;
    const std::scoped_lock lock(registryMutex);
    for (AudioClip* clip : registry) {
        const std::scoped_lock clipLock(clip->mutex_);
        if (!clip->untold_.empty()) Log::Warning("{}", std::exchange(clip->untold_, {}));
    }
}

void AudioClip::AwaitChecks() {
    std::vector<std::shared_future<void>> checks;
    {
        const std::scoped_lock lock(registryMutex);
        for (AudioClip* clip : registry) {
            const std::scoped_lock clipLock(clip->mutex_);
            if (clip->checking_.valid()) checks.push_back(clip->checking_);
        }
    }
    for (const auto& check : checks) check.wait();
}

AudioClip::AudioClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {
    streamed_ = StampNow().Size > StreamedAbove;
    if (!streamed_) CheckShort();
    {
        const std::scoped_lock lock(registryMutex);
        registry.push_back(this);
    }
    if (streamed_) {
        const std::scoped_lock lock(mutex_);
        BeginStreamedCheck();
    }
}

void AudioClip::BeginStreamedCheck() {
    state_ = State::Checking;
    checking_ = std::async(std::launch::async, [this] { CheckStreamed(); }).share();
}

AudioClip::AudioClip(std::string name, Samples mono)
    : name_(std::move(name)), frames_(mono.size()), samples_(std::make_shared<Samples>(std::move(mono))) {}

AudioClip::~AudioClip() {
    abandoned_ = true;
    if (checking_.valid()) checking_.wait();
    const std::scoped_lock lock(registryMutex);
    std::erase(registry, this);
}

float AudioClip::Seconds() const { return IsChecked() ? static_cast<float>(frames_) / rate_ : 0; }

AudioClip::Stamp AudioClip::StampNow() const {
    // Told by the file reader as it would tell them, which reads the file once it is to be heard.
    struct stat status {};
    if (stat(file_.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        Files::Read(file_, Files::Kind::Sound);
        throw Files::Unreadable(file_, Files::Kind::Sound, "it changed as it was read");
    }
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    const std::size_t largest = Files::LargestFile(Files::Kind::Sound);
    if (size > largest) {
        throw Files::Unreadable(file_, Files::Kind::Sound,
                                fmt::format("it holds {} bytes, more than the {} that a sound may", size, largest));
    }
    return {size, status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec};
}

// On the game's thread, as it is short.
void AudioClip::CheckShort() {
    const Stamp stamp = StampNow();
    VorbisFile file(std::make_shared<const std::string>(Files::Read(file_, Files::Kind::Sound)), file_.string());
    const auto kept = static_cast<std::size_t>(LongestDecodedWhole * file.Rate());
    Decoding decoding = Decode(file, kept, kept, abandoned_);
    if (decoding.Frames == 0) throw Error("The sound {} is damaged: it holds no sound", file_.string());
    channels_ = file.Channels();
    rate_ = file.Rate();
    decoderBytes_ = file.Bytes();
    checked_ = stamp;
    if (decoding.Frames > kept) {
        // Long for its size: it is streamed, and checked whole as a streamed one is before it is heard.
        streamed_ = true;
        samples_.reset();
        return;
    }
    frames_ = decoding.Frames;
    samples_ = std::make_shared<const Samples>(std::move(decoding.Samples));
}

// On a thread of its own, as it may be long, and again should the file change while it is checked.
void AudioClip::CheckStreamed() {
    try {
        for (;;) {
            const Stamp stamp = StampNow();
            auto bytes = std::make_shared<const std::string>(Files::Read(file_, Files::Kind::Sound));
            VorbisFile file(bytes, file_.string());
            const auto longest = static_cast<std::size_t>(
                std::min<double>(LongestStreamed * file.Rate(), MostSamplesChecked / file.Channels()));
            const std::size_t frames = Decode(file, 0, longest, abandoned_).Frames;
            if (abandoned_) return;
            if (frames == 0) throw Error("The sound {} is damaged: it holds no sound", file_.string());
            if (frames > longest) {
                throw Error(
                    "The sound {} lasts longer than {:.3g} minutes, as long as a sound of {} channels at {} Hz "
                    "may",
                    file_.string(), static_cast<double>(longest) / file.Rate() / 60, file.Channels(), file.Rate());
            }
            const std::uint64_t content = ContentOf(*bytes);
            const std::scoped_lock lock(mutex_);
            if (StampNow() != stamp || bytes->size() != stamp.Size) continue;
            checked_ = stamp;
            checkedContent_ = content;
            bytes_ = std::move(bytes);
            frames_ = frames;
            channels_ = file.Channels();
            rate_ = file.Rate();
            decoderBytes_ = file.Bytes();
            state_ = State::Sound;
            return;
        }
    } catch (const Error& error) {
        Spoil(error);
    }
}

std::shared_ptr<const AudioClip::Samples> AudioClip::Decoded() {
    if (streamed_ || file_.empty() || IsDamaged()) return IsDamaged() ? nullptr : samples_;
    try {
        if (!samples_ || StampNow() != checked_) CheckShort();
    } catch (const Error& error) {
        Spoil(error);
        TellDamage();
    }
    return IsDamaged() ? nullptr : samples_;
}

void AudioClip::CheckAgainIfChanged() {
    if (!streamed_ || state_ != State::Sound) return;
    try {
        const std::scoped_lock lock(mutex_);
        if (StampNow() == checked_) {
            // Unloaded, and read again as it was checked: a few milliseconds at most, where checking takes seconds.
            // It is streamed as it is only if it holds what was checked, whatever its size and time claim; and one
            // found long when it was checked as a short one has not been checked whole yet.
            if (bytes_) return;
            auto bytes = std::make_shared<const std::string>(Files::Read(file_, Files::Kind::Sound));
            if (checkedContent_ && ContentOf(*bytes) == *checkedContent_) {
                bytes_ = std::move(bytes);
                return;
            }
        }
        BeginStreamedCheck();
    } catch (const Error& error) {
        Spoil(error);
        TellDamage();
    }
}

std::optional<VorbisFile> AudioClip::Open() {
    if (state_ != State::Sound) return std::nullopt;
    std::shared_ptr<const std::string> bytes;
    {
        const std::scoped_lock lock(mutex_);
        bytes = bytes_;
    }
    if (!bytes) return std::nullopt;
    try {
        return std::optional<VorbisFile>(std::in_place, std::move(bytes), file_.string(), VorbisFile::Pages::Checked);
    } catch (const Error& error) {
        Spoil(error);
        return std::nullopt;
    }
}

void AudioClip::Unload() {
    if (file_.empty()) return;
    samples_.reset();
    const std::scoped_lock lock(mutex_);
    if (state_ == State::Sound) bytes_.reset();
}

void AudioClip::Spoil(const std::exception& error) {
    const std::scoped_lock lock(mutex_);
    if (state_.exchange(State::Damaged) == State::Damaged) return;
    untold_ = fmt::format("{}, so it stays silent", error.what());
    damageUntold = true;
}

}  // namespace engine
