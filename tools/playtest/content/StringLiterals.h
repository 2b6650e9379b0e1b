#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures::Playtest {

// A string in C++ source, with as much of its surroundings as tells what it names.
struct StringLiteral {
    std::string Text;
    int Line = 0;
    std::string Callee;  // of the innermost call around it, without its scope
    int Argument = 0;    // counted from 0
    std::string Target;  // the name that it is assigned to
    bool Compared = false;
    bool Continued = false;  // by a "+"
    bool Appended = false;   // to what stands before it, by a "+"
};

// Those outside comments and preprocessor lines. Escapes are left as written.
std::vector<StringLiteral> FindStringLiterals(std::string_view source);

// A function that takes a sound's name, and which of its arguments that is, counted from 0.
struct SoundParameter {
    std::string Function;
    int Argument = 0;
    auto operator<=>(const SoundParameter&) const = default;
};

// The parameters that the source declares for a sound's name: those named for a sound ("sound", "hitSound"), and
// the "name" of a function that plays a sound or music.
std::vector<SoundParameter> FindSoundParameters(std::string_view source);

}  // namespace QuillonAdventures::Playtest
