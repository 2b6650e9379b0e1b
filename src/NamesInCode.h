#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "NamesInData.h"

namespace QuillonAdventures {

// A name that the game's code asks for by itself, as it stands in the code. The start-up check holds each against
// the atlases' indexes, the resources and the data, as it does the names of the data, so that a sprite, sound or
// font renamed stops the game before the title with one message rather than leaving a screen dead.
struct CodeName {
    NameKind Kind;
    std::string_view Name;
};

// Every name that stands whole in the code, in one list, which `playtest content` holds against the sources so that
// it keeps up with them.
std::span<const CodeName> NamesWrittenInCode();

// The names that code puts together, spelt out: "{a|b}" stands for each of its choices and "{1..3}" for each number.
std::span<const CodeName> NamesPutTogetherInCode();

// Each name of both lists, those put together once for each choice.
void ForEachNameInCode(const std::function<void(NameKind kind, const std::string& name)>& named);

// Each name that a pattern of NamesPutTogetherInCode stands for.
void ForEachChoice(std::string_view pattern, const std::function<void(const std::string& name)>& named);

}  // namespace QuillonAdventures
