/*
 * Reads numbers from data text and holds them to a range. The checks given only a name throw
 * engine::Error, while those given a node report through its Fail, so the message can be tied to
 * the entry. Dice pass from CheckDiceIn to CheckDice and on to Rules.
 */
#include "core/DataNumbers.h"

#include <charconv>
#include <cmath>

#include "core/Prelude.h"
#include "core/rules/Dice.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

std::optional<double> ReadDataNumber(std::string_view text) {
    const std::string trimmed = engine::Trim(text);
    std::string_view digits = trimmed;
    // std::from_chars takes a leading minus but no plus, so "+5" has to lose its sign first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    double value = 0;
    const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Stopping short of the end means trailing characters, so "12abc" is no number rather than 12.
    if (digits.empty() || end != digits.data() + digits.size()) return std::nullopt;
    // On this error from_chars leaves value untouched, so the sign comes from the text: "-1e999"
    // gives -HUGE_VAL.
    if (problem == std::errc::result_out_of_range) return digits.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    if (problem != std::errc{}) return std::nullopt;
    return value;
}

void CheckNumber(std::string_view name, double value, std::string_view text, NumberRange range) {
    // Nan fails both comparisons, so the negated form refuses it; value < Low || value > High
    // would let it through.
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
    const std::string text = node.String(attribute);
    if (text.empty()) return fallback;
    // Text that is no number passes this test and is left to node.Float below.
    if (const std::optional<double> value = ReadDataNumber(text); value && !(*value >= low && *value <= high)) {
        node.Fail(fmt::format("{} is {}, not from {} to {}", attribute, engine::Trim(text), low, high));
    }
    return node.Float(attribute);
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
