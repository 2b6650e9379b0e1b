#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/render/Text.h"

namespace QuillonAdventures {

// Breaks the text into lines no wider than `maxWidth`, as `font` would draw it at its object's scale. Words are
// never split, and each is followed by one blank or line feed.
std::string ClipText(std::string_view input, const engine::Text& font, float maxWidth, bool keepNewlines = true);

// The width of the word at `position` and of one blank. Leaves `position` on the separator that ends the word.
float GetNextWordLength(std::string_view input, std::size_t& position, const engine::Text& font, bool& newline);

}  // namespace QuillonAdventures
