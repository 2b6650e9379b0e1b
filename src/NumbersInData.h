#pragma once

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

// Holds each number that an element of a data file gives, where no reader of that file ranges it itself, to the one
// table of their kinds and ranges: a blueprint's tags, the costs and durations of jobs, abilities and quests. Throws
// an error naming the entry for one out of its range, nan or an infinity, or of the wrong form.
void CheckNumbersIn(const engine::XmlNode& node);

}  // namespace QuillonAdventures
