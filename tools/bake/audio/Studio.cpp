/*
 * Runs outside audio programs on scratch files and does the level arithmetic on samples in memory.
 * Each Studio method writes its input, runs one program and reads the result back. The scratch
 * names are fixed, so calls on one Studio must not overlap: they would overwrite each other's
 * files. Failures of the programs, empty output and silence all end in Fail.
 */
#include "bake/audio/Studio.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

constexpr const char* Soundfont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float Headroom = 0.95f;

// Runs a program and returns all that it printed.
std::string RunProgram(Strings command) {
    // The pointers lead into command's own strings, which must stay unchanged until the program
    // has ended. The list ends with a null, as g_spawn_sync expects.
    std::vector<char*> arguments;
    for (auto& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, nullptr)) {
        Fail("{} is not installed", command.front());
    }
    const std::string printed = std::string(output) + complaints;
    // Being started is not enough: a non-zero status covers an error exit as well as an end by a
    // signal.
    if (status != 0) Fail("{}", Cut(printed + '\n' + command.front() + " failed", "\n").first);
    return printed;
}

Samples ReadSamples(const Path& path) {
    const std::string bytes = ReadFile(path);
    // Bytes left over after the last whole float are dropped.
    Samples samples(bytes.size() / sizeof(float));
    if (samples.empty()) Fail("no sound came out");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

template <class Sample>
void WriteSamples(const Path& path, const std::vector<Sample>& samples) {
    WriteFile(path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)});
}

}  // namespace

Samples Studio::Sox(const Samples& input, const Strings& effects) const {
    const std::string in = scratch_.File("in.f32"), out = scratch_.File("out.f32"), rate = std::to_string(SampleRate);
    WriteSamples(in, input);
    // Without samples, "-n" gives SoX a null input for effects that make their own sound. "-R"
    // keeps its random numbers the same from run to run. The effects have to follow the output
    // file.
    Strings command{"sox", "-R", "-V1", "-r", rate, "-c", "1", input.empty() ? "-n" : in, "-r", rate, "-c", "1", out};
    command.insert(command.end(), effects.begin(), effects.end());
    RunProgram(command);
    return ReadSamples(out);
}

Samples Studio::Perform(const std::string& midi, bool reverb) const {
    if (!std::filesystem::exists(Soundfont)) Fail("the soundfont {} is not installed", Soundfont);
    const std::string in = scratch_.File("in.mid"), out = scratch_.File("out.f32");
    WriteFile(in, midi);
    // The raw output is stereo, with left and right samples in turn, so callers that want mono
    // have to combine them.
    RunProgram({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.default-soundfont=", "-R",
                reverb ? "1" : "0", "-r", std::to_string(SampleRate), "-T", "raw", "-O", "float", "-F", out, Soundfont,
                in});
    return ReadSamples(out);
}

std::string Studio::AbcToMidi(const std::string& abc) const {
    const std::string in = scratch_.File("in.abc"), out = scratch_.File("out.mid");
    WriteFile(in, abc);
    // It succeeds whatever it finds, and a bar of the wrong length would put the voices out of step.
    for (const auto& line : Split(RunProgram({"abc2midi", in, "-o", out}), "\n")) {
        // The converter's messages are searched for trouble, since its exit status does not tell.
        if (line.starts_with("Error") || line.find("time units while") != line.npos) Fail("{}", line);
    }
    return ReadFile(out);
}

std::string Studio::ToOgg(const Samples& samples, int channels) const {
    const std::string in = scratch_.File("in.raw"), out = scratch_.File("out.ogg");
    std::vector<int16_t> words;
    // Clamped before scaling, because a sample beyond 1 would not fit into 16 bits.
    for (const float sample : samples) words.push_back(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX));
    WriteSamples(in, words);
    // The fixed serial number keeps the encoder from choosing one at random, which would make the
    // files differ between runs.
    RunProgram({"oggenc", "-Q", "-r", "-C", std::to_string(channels), "-R", std::to_string(SampleRate), "-q",
                channels > 1 ? "0.5" : "3", "--serial", "1", "-o", out, in});
    return ReadFile(out);
}

// A ratio of amplitudes, not of power: -20 gives 0.1 and 0 gives 1.
float Decibels(float level) { return std::pow(10.f, level / 20); }

// The result is above zero, so callers can divide by it. Empty samples fail just as silent ones
// do.
float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) Fail("it is silent");
    return peak;
}

void Amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// Keeps a running sum of squares over the last window samples and remembers the greatest. A sound
// shorter than the window is still divided by the whole window, so it counts as quieter than its
// own average.
void SetLoudness(Samples& samples, size_t window, float level) {
    double energy = 0, greatest = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        greatest = std::max(greatest, energy);
    }
    // The root mean square of the loudest window is brought to level unless the peak would pass
    // Headroom. With a loudness of 0.1, a level of 0.158 and a peak of 0.8, the gain wanted is
    // 1.58, but 0.95 / 0.8 caps it near 1.19.
    Amplify(samples, std::min<float>(Headroom / Peak(samples), level / std::sqrt(greatest / window)));
}

}  // namespace bake
