/*
 * Turns dice text into a DiceForm and either rolls it, checks it or works out its highest result,
 * so the three agree on what is valid. Bad text throws an error that quotes the whole string,
 * except through IsDice, which turns the error into false. Rolls draw from one random stream and
 * shuffles from another, so shuffling a list does not alter the rolls that come after it.
 */
#include "core/rules/Dice.h"

#include <algorithm>
#include <cmath>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace QuillonAdventures::Rules {
namespace {

engine::RandomStream RuleDraws("rules");
engine::RandomStream ShuffleDraws("shuffles");

// So that no roll runs long or overflows: a thousand dice of a thousand sides and any bonus stay far inside an int.
constexpr int MostDice = 1000;
constexpr int MostSides = 1000;
// At the limits, 1,000 dice of 1,000 sides and a bonus of 1,000,000 come to 2,000,000.
constexpr int LargestNumber = 1'000'000;

// "NdS", "NdS+B" or "NdS-B", or "L-H" or "L", read once for both rolling and checking.
struct DiceForm {
    // Applies to the whole result, bonus included: "-2d4+1" gives from -9 to -3.
    bool Negated = false;
    bool Dice = false;
    int Count = 0, Sides = 0, Bonus = 0;  // dice
    int Low = 0, High = 0;                // a range
};

int ReadNumber(std::string_view text, int low, int high) {
    const std::optional<int> number = engine::TryParseInt(text);
    if (!number) throw engine::Error("\"{}\" is not a whole number", text);
    if (*number < low || *number > high) throw engine::Error("{} is not from {} to {}", *number, low, high);
    return *number;
}

DiceForm ReadDice(std::string_view dice) {
    DiceForm form;
    form.Negated = dice.starts_with('-');
    if (form.Negated) dice.remove_prefix(1);
    if (engine::Contains(dice, "d")) {
        const std::vector<std::string> pieces = engine::Split(dice, 'd');
        if (pieces.size() > 2) throw engine::Error("a dice string has no more than two pieces");
        const std::string_view die = pieces[1];
        const std::size_t sign = die.find_first_of("+-");
        form.Dice = true;
        form.Count = ReadNumber(pieces[0], 0, MostDice);
        // Without a sign the position is npos, and substr then takes the whole of the text after
        // the "d".
        form.Sides = ReadNumber(die.substr(0, sign), 1, MostSides);
        if (sign != die.npos) {
            // The sign is cut off and put back by the factor: "1d6-2" has 6 sides and a bonus of
            // -2. A second sign, as in "1d6+-2", fails the lower limit of 0.
            form.Bonus = ReadNumber(die.substr(sign + 1), 0, LargestNumber) * (die[sign] == '-' ? -1 : 1);
        }
        return form;
    }
    // A leading minus is already gone, so a '-' found here parts the two ends: "-4-6" is the range
    // 4 to 6 negated.
    const std::vector<std::string> ends = engine::Split(dice, '-');
    if (ends.size() > 2) throw engine::Error("a range has no more than two ends");
    form.Low = ReadNumber(ends[0], -LargestNumber, LargestNumber);
    form.High = ends.size() > 1 ? ReadNumber(ends[1], -LargestNumber, LargestNumber) : form.Low;
    // One step backwards passes, as Random then returns Low, but "5-3" throws.
    if (form.High < form.Low - 1) throw engine::Error("the range runs backwards");
    return form;
}

// ReadDice strips the minus from its own copy of the view, so the message still quotes the text in
// full.
DiceForm ReadNamed(std::string_view dice) try { return ReadDice(dice); } catch (const engine::Error& error) {
    throw engine::Error("Cannot roll \"{}\": {}", dice, error.what());
}

int RollUnsigned(const DiceForm& form) {
    if (!form.Dice) return Random(form.Low, form.High);
    int sum = form.Bonus;
    for (int i = 0; i < form.Count; ++i) sum += Random(1, form.Sides);
    return sum;
}

}  // namespace

int Random(int low, int high) { return high <= low ? low : RuleDraws.Between(low, high); }

int Roll(int low, int high) { return RuleDraws.Between(low, high); }

int Roll(std::string_view dice) {
    if (dice.empty()) return 0;
    const DiceForm form = ReadNamed(dice);
    return form.Negated ? -RollUnsigned(form) : RollUnsigned(form);
}

void CheckDice(std::string_view dice) {
    if (!dice.empty()) ReadNamed(dice);
}

// For negated text the highest result is the lowest roll with its sign turned, where each die
// shows 1: "-2d4+1" gives -(2 + 1) = -3, and "-4-6" gives -4.
int HighestRoll(std::string_view dice) {
    if (dice.empty()) return 0;
    const DiceForm form = ReadNamed(dice);
    if (form.Negated) return -(form.Dice ? form.Count + form.Bonus : form.Low);
    // A range one step backwards, as "101-100", rolls its first end, which is then the larger.
    return form.Dice ? form.Count * form.Sides + form.Bonus : std::max(form.Low, form.High);
}

// Empty text counts as dice, since CheckDice lets it through.
bool IsDice(std::string_view dice) try {
    CheckDice(dice);
    return true;
} catch (const engine::Error&) {
    return false;
}

// The ends are sorted first because Random gives back its first argument when they are reversed.
int MixRandom(int a, int b) { return Random(std::min(a, b), std::max(a, b)); }

int ShuffleIndex(int count) { return ShuffleDraws.Below(0, count); }

// Floor rounds down below the average as well: 15 gives -0.5 and so -1, where integer division
// would give 0.
int GetScoreModifier(int score) {
    constexpr int AverageScore = 16;
    return static_cast<int>(std::floor((score - AverageScore) / 2.0));
}

}  // namespace QuillonAdventures::Rules
