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

}  // namespace QuillonAdventures::Playtest
