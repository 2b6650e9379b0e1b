#include "core/DataNumbers.h"

#include <cmath>

#include "core/Prelude.h"
#include "core/rules/Dice.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

void CheckIn(const engine::XmlNode& node, std::string_view attribute, int value, int low, int high) {
    if (value < low || value > high) node.Fail(fmt::format("{} is {}, not from {} to {}", attribute, value, low, high));
}

int IntIn(const engine::XmlNode& node, std::string_view attribute, int low, int high, int fallback) {
    if (node.String(attribute).empty()) return fallback;
    const int value = node.Int(attribute);
    CheckIn(node, attribute, value, low, high);
    return value;
}

float FloatIn(const engine::XmlNode& node, std::string_view attribute, float low, float high, float fallback) {
    if (node.String(attribute).empty()) return fallback;
    const float value = node.Float(attribute);
    if (!(value >= low && value <= high)) {
        node.Fail(fmt::format("{} is {}, not from {} to {}", attribute, node.String(attribute), low, high));
    }
    return value;
}

void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice) {
    try {
        Rules::CheckDice(dice);
    } catch (const engine::Error& error) {
        node.Fail(fmt::format("{}: {}", attribute, error.what()));
    }
}

void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice, int most) {
    CheckDiceIn(node, attribute, dice);
    if (const int highest = Rules::HighestRoll(dice); highest > most) {
        node.Fail(fmt::format("{} \"{}\" can roll {}, more than {}", attribute, dice, highest, most));
    }
}

}  // namespace QuillonAdventures
