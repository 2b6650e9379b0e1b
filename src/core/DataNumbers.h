#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

// Where no number of the data has a range of its own, it lies within a million either way: far beyond anything
// that ships, far enough from the ends of an int that sums of a few cannot overflow, and exact as a float too.
constexpr int LargestDataNumber = 1'000'000;

// The range that a number of the data must lie in, both ends included. Nan and the infinities lie in none.
struct NumberRange {
    double Low = -LargestDataNumber;
    double High = LargestDataNumber;
};

// A chance in a hundred.
constexpr NumberRange Percent{0, 100};
// The copies of a creature or an object that one entry of the data can make at once. The smallest level has room for
// about as many things in all; past that, each that finds no cell is an error, and a level that fills up before its
// stairs are placed never opens.
constexpr int MostCopies = 100;
// The rolls of gold that one thing of the data gives at once. Each roll is two or three coins, times the dungeon's
// multiplier, and each coin flies to the purse on its own, so a jar of ten thousand rolls never lets its run end.
constexpr int MostGoldRolls = 100;

// The longest that a job of the data runs, or a building of it takes to build, in seconds: a week.
constexpr int LongestWait = 7 * 24 * 60 * 60;

// The range of a number of that type that gives none of its own.
template <class Value>
constexpr NumberRange DefaultRange() {
    if constexpr (std::numeric_limits<Value>::is_integer && sizeof(Value) < sizeof(int)) {
        return {std::numeric_limits<Value>::min(), std::numeric_limits<Value>::max()};
    } else {
        return {};
    }
}

// The number that the text gives, nan, an infinity or one past what a float holds too, that its range may refuse it by
// name; none for text that is no number.
std::optional<double> ReadDataNumber(std::string_view text);

// Throws "`name` is `text`, not from low to high" unless the value lies in the range.
void CheckNumber(std::string_view name, double value, std::string_view text, NumberRange range);

// Throws unless Rules::Roll can read the dice and they can roll no more than `most`, an error that names them.
void CheckDice(std::string_view name, std::string_view dice, int most = LargestDataNumber);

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
