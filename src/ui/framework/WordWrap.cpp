/*
 * Wraps text greedily, word by word. ClipText measures each word with GetNextWordLength and puts a
 * line feed before one that would pass the limit. Both work on the same `position`: the helper
 * stops on the separator and the loop's increment steps over it.
 */
#include "ui/framework/WordWrap.h"

#include <algorithm>

#include "engine/render/Font.h"

namespace QuillonAdventures {

float GetNextWordLength(std::string_view input, std::size_t& position, const engine::Text& font, bool& newline) {
    // After the last word find_first_of gives npos, which the minimum turns into the input's end.
    const std::size_t end = std::min(input.find_first_of(" \n", position), input.size());
    const std::string_view word = input.substr(position, end - position);
    position = end;
    newline = end < input.size() && input[end] == '\n';
    return static_cast<float>(font.GetFont().LineWidth(word) + font.GetFont().Advance(' '));
}

std::string ClipText(std::string_view input, const engine::Text& font, float maxWidth, bool keepNewlines) {
    constexpr float WrappedLineMargin = 5;
    // Words are measured before scaling, so the limit is too: a maxWidth of 100 at scale 0.5
    // allows 200.
    const float limit = maxWidth / font.Owner().LocalScale().x;

    std::string output;
    float lineWidth = 0;
    for (std::size_t position = 0; position < input.size(); ++position) {
        const std::size_t start = position;
        bool newline = false;
        const float wordWidth = GetNextWordLength(input, position, font, newline);
        lineWidth += wordWidth;
        if (lineWidth > limit) {
            output += '\n';
            lineWidth = wordWidth + WrappedLineMargin;
        }
        output += input.substr(start, position - start);
        const bool breaks = newline && keepNewlines;
        output += breaks ? '\n' : ' ';
        if (breaks) lineWidth = 0;
    }
    return output;
}

}  // namespace QuillonAdventures
