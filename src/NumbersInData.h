#pragma once

#include <string_view>

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

// Holds each number that an element of a data file gives, where no reader of that file ranges it itself, to the one
// table of their kinds and ranges: a blueprint's tags, the costs and durations of jobs, abilities and quests. Throws
// an error naming the entry for one out of its range, nan or an infinity, or of the wrong form.
void CheckNumbersIn(const engine::XmlNode& node);

// Whether the table holds a blueprint's tag of that name to a range, as every tag that the code reads as a number
// must be.
bool RangesTag(std::string_view name);

}  // namespace QuillonAdventures
