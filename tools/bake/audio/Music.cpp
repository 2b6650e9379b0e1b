#include <algorithm>
#include <cmath>

#include "bake/Steps.h"
#include "bake/audio/Midi.h"
#include "bake/audio/Studio.h"

namespace bake {
namespace {

constexpr float MusicLevel = -25;  // dB, over the whole tune, so that it sits a few dB under the effects
constexpr int Stereo = 2;

// Adds whatever rings on after the end to the beginning, where it sounds when the tune comes round.
void FoldIntoLoop(Samples& samples, double seconds) {
    const size_t length = std::lround(seconds * SampleRate) * Stereo;
    if (length == 0) Fail("the tune has no notes");
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

Resources MakeTune(const std::string& abc) {
    const Strings lines = Split(abc, "\n");
    const auto title = std::ranges::find_if(lines, [](const auto& line) { return line.starts_with("T:"); });
    if (title == lines.end()) Fail("the tune has no T: line");

    const Studio studio;
    const std::string midi = studio.AbcToMidi(abc);
    Samples samples = studio.Perform(midi, true);
    if (std::ranges::count(lines, "% once") == 0) FoldIntoLoop(samples, TuneLength(midi));
    SetLoudness(samples, samples.size(), Decibels(MusicLevel));
    return {{"Sounds/" + Cut(*title, ":").second + ".ogg", studio.ToOgg(samples, Stereo)}};
}

}  // namespace

void AddMusic(const Kitchen& kitchen) {
    for (const auto& path : FindFiles(kitchen.Content / "music", ".abc")) {
        const std::string abc = ReadFile(path);
        kitchen.Output.Add(path, fmt::format("{} dB\n{}", MusicLevel, abc), [abc] { return MakeTune(abc); });
    }
}

}  // namespace bake
