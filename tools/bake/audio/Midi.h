#pragma once

#include <string>
#include <string_view>

#include "bake/support/Text.h"

namespace bake {

inline constexpr int Percussion = -1;

// A MIDI file of steps such as "C5", "E5+G5:4", "38" or "-", played on one General MIDI program or on Percussion.
std::string PhraseToMidi(int program, int stepMilliseconds, const Strings& steps);

// The length of a tune in seconds, to the nearest eighth note.
double TuneLength(std::string_view midi);

}  // namespace bake
