#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class VorbisFile;

// A sound resource. Pointers to it are good for the whole run; its samples are read when it is first heard.
// A file found damaged at any point, when it is named or when it is heard, is one warning and then silent.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;  // of the mix; a clip may have another, and is played at its own speed

    using Samples = std::vector<std::int16_t>;

    static AudioClip* Find(std::string_view resourcePath);  // such as "Sounds/Ding"; null when missing or damaged
    static std::vector<const AudioClip*> AllLoaded();

    AudioClip(std::string name, std::filesystem::path file);
    AudioClip(std::string name, Samples mono);
    ~AudioClip();

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    float Seconds() const { return static_cast<float>(frames_) / rate_; }
    int Rate() const { return rate_; }
    bool IsDamaged() const { return damaged_; }

    // Long clips are decoded from their file as they play, never whole.
    bool IsStreamed() const;
    // A clip decoded whole is kept mono when its file is, and mixed down to stereo when it has more channels.
    int DecodedChannels() const { return channels_ == 1 ? 1 : 2; }
    std::shared_ptr<const Samples> Decoded();  // null once damaged
    std::optional<VorbisFile> Open();          // for streaming; empty once damaged
    void Unload();                             // frees the samples once no voice needs them

private:
    void Spoil(const std::exception& error);

    std::string name_;
    std::filesystem::path file_;
    std::size_t frames_ = 0;
    int channels_ = 1;
    int rate_ = SampleRate;
    bool damaged_ = false;
    std::shared_ptr<const Samples> samples_;
};

}  // namespace engine
