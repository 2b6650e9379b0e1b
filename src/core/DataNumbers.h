#pragma once

#include <string_view>

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

// A whole number of the data that must lie from `low` to `high`; one outside throws an error naming the entry, the
// attribute and the range. An absent or empty attribute gives `fallback`.
int IntIn(const engine::XmlNode& node, std::string_view attribute, int low, int high, int fallback = 0);
float FloatIn(const engine::XmlNode& node, std::string_view attribute, float low, float high, float fallback = 0);

// The same for a number already read from the attribute.
void CheckIn(const engine::XmlNode& node, std::string_view attribute, int value, int low, int high);

// A dice string of the data, such as "1-3" or "2d4+1", which Rules::Roll must be able to read.
void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice);
// The same, for a count that can roll no more than `most`.
void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice, int most);

}  // namespace QuillonAdventures
