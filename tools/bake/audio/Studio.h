#pragma once

#include <string>
#include <vector>

#include "bake/support/Files.h"
#include "bake/support/Text.h"

namespace bake {

inline constexpr int SampleRate = 44100;

// Mono, or stereo with the channels interleaved.
using Samples = std::vector<float>;

// The programs that make sound, with a folder for what passes between them.
class Studio {
public:
    // Mono samples through sox effects. Without input the effects must start with "synth".
    Samples Sox(const Samples& input, const Strings& effects) const;

    // Plays a MIDI file on the soundfont, in stereo, until the last note has rung out.
    Samples Perform(const std::string& midi, bool reverb) const;

    std::string AbcToMidi(const std::string& abc) const;
    std::string ToOgg(const Samples& samples, int channels) const;

private:
    ScratchFolder scratch_;
};

float Decibels(float level);
float Peak(const Samples& samples);
void Amplify(Samples& samples, float gain);

// Scales so that the loudest stretch of `window` samples has this mean level, or as near as goes without clipping.
void SetLoudness(Samples& samples, size_t window, float level);

}  // namespace bake
