#include "core/rules/Dice.h"

#include <algorithm>
#include <cmath>

#include "core/Prelude.h"
#include "engine/base/Random.h"

namespace QuillonAdventures::Rules {
namespace {

engine::RandomStream RuleDraws("rules");
engine::RandomStream ShuffleDraws("shuffles");

int RollSum(int count, std::string_view die) {
    const std::size_t sign = die.find_first_of("+-");
    const int sides = engine::ParseInt(die.substr(0, sign));
    int sum = sign == die.npos ? 0 : engine::ParseInt(die.substr(sign + 1)) * (die[sign] == '-' ? -1 : 1);
    for (int i = 0; i < count; ++i) sum += Random(1, sides);
    return sum;
}

int RollUnsigned(std::string_view dice) {
    if (engine::Contains(dice, "d")) {
        const std::vector<std::string> pieces = engine::Split(dice, 'd');
        return RollSum(engine::ParseInt(pieces[0]), pieces[1]);
    }
    const std::vector<std::string> ends = engine::Split(dice, '-');
    const int low = engine::ParseInt(ends[0]);
    const int high = ends.size() > 1 ? engine::ParseInt(ends[1]) : low;
    if (high < low - 1) throw engine::Error("the range runs backwards");
    return Random(low, high);
}

}  // namespace

int Random(int low, int high) { return high <= low ? low : RuleDraws.Between(low, high); }

int Roll(int low, int high) { return RuleDraws.Between(low, high); }

int Roll(std::string_view dice) try {
    if (dice.empty()) return 0;
    return dice.starts_with('-') ? -RollUnsigned(dice.substr(1)) : RollUnsigned(dice);
} catch (const engine::Error& error) {
    throw engine::Error("Cannot roll \"{}\": {}", dice, error.what());
}

bool IsDice(std::string_view dice) {
    if (dice.starts_with('-')) dice.remove_prefix(1);
    if (dice.empty()) return true;
    if (engine::Contains(dice, "d")) {
        const std::vector<std::string> pieces = engine::Split(dice, 'd');
        const std::string_view die = pieces[1];
        const std::size_t sign = die.find_first_of("+-");
        return engine::TryParseInt(pieces[0]) && engine::TryParseInt(die.substr(0, sign)) &&
               (sign == die.npos || engine::TryParseInt(die.substr(sign + 1)));
    }
    const std::vector<std::string> ends = engine::Split(dice, '-');
    const std::optional<int> low = engine::TryParseInt(ends[0]);
    const std::optional<int> high = ends.size() > 1 ? engine::TryParseInt(ends[1]) : low;
    return low && high && *high >= *low - 1;
}

int MixRandom(int a, int b) { return Random(std::min(a, b), std::max(a, b)); }

int ShuffleIndex(int count) { return ShuffleDraws.Below(0, count); }

int GetScoreModifier(int score) {
    constexpr int AverageScore = 16;
    return static_cast<int>(std::floor((score - AverageScore) / 2.0));
}

}  // namespace QuillonAdventures::Rules
