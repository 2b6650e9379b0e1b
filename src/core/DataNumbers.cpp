#include "core/DataNumbers.h"

#include <cmath>

#include "core/Prelude.h"
#include "core/rules/Dice.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

void CheckNumber(std::string_view name, double value, std::string_view text, NumberRange range) {
    if (!(value >= range.Low && value <= range.High)) {
        throw engine::Error("{} is {}, not from {} to {}", name, engine::Trim(text), range.Low, range.High);
    }
}

void CheckDice(std::string_view name, std::string_view dice, int most) {
    try {
        Rules::CheckDice(dice);
    } catch (const engine::Error& error) {
        throw engine::Error("{}: {}", name, error.what());
    }
    if (const int highest = Rules::HighestRoll(dice); highest > most) {
        throw engine::Error("{} \"{}\" can roll {}, more than {}", name, dice, highest, most);
    }
}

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

void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice, int most) {
    try {
        CheckDice(attribute, dice, most);
    } catch (const engine::Error& error) {
        node.Fail(error.what());
    }
}

void CheckDiceIn(const engine::XmlNode& node, std::string_view attribute, std::string_view dice) {
    CheckDiceIn(node, attribute, dice, LargestDataNumber);
}

}  // namespace QuillonAdventures
