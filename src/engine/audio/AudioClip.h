#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A sound resource. Pointers to it are good for the whole run; its samples are read when it is first heard.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    using Samples = std::vector<std::int16_t>;

    static AudioClip* Find(std::string_view resourcePath);  // such as "Sounds/Ding"; null when missing or damaged
    static std::vector<const AudioClip*> AllLoaded();

    AudioClip(std::string name, std::filesystem::path file);
    AudioClip(std::string name, Samples mono);

    const std::string& Name() const { return name_; }
    const std::filesystem::path& File() const { return file_; }
    float Seconds() const { return static_cast<float>(frames_) / SampleRate; }

    // Long clips are decoded from their file as they play, never whole.
    bool IsStreamed() const;
    std::shared_ptr<const Samples> Mono();
    void Unload();  // frees the samples once no voice needs them

private:
    std::string name_;
    std::filesystem::path file_;
    std::size_t frames_ = 0;
    std::shared_ptr<const Samples> mono_;
};

}  // namespace engine
