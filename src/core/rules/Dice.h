#pragma once

#include <iterator>
#include <string_view>
#include <utility>

namespace QuillonAdventures::Rules {

// Both ends are included. Equal ends, or high = low - 1 for an empty list, give low without a draw.
int Random(int low, int high);

// As Random, but it always draws.
int Roll(int low, int high);

// The value of "5", "4-6", "1d3" or "2d4+1"; a leading "-" negates and empty text is 0. Throws on any other form,
// and on more than 1,000 dice or sides, or a number beyond a million either way.
int Roll(std::string_view dice);
// Throws as Roll would, without rolling.
void CheckDice(std::string_view dice);
// The most that Roll can give; throws as Roll would.
int HighestRoll(std::string_view dice);
// Whether Roll can read it.
bool IsDice(std::string_view dice);

// As Random, with the ends in either order.
int MixRandom(int a, int b);

// True this many times in a hundred.
inline bool Chance(int percent) { return Random(1, 100) <= percent; }

// A random element of a list that is not empty.
template <class List>
const auto& Pick(const List& list) {
    return std::begin(list)[Random(0, static_cast<int>(std::size(list)) - 1)];
}

// Shuffles draw from a generator of their own.
int ShuffleIndex(int count);

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::swap(list[count - 1], list[ShuffleIndex(count)]);
    }
}

template <class List>
[[nodiscard]] List Shuffled(List list) {
    Shuffle(list);
    return list;
}

// 16 and 17 give 0; every two points either way give one more or less.
int GetScoreModifier(int score);

}  // namespace QuillonAdventures::Rules
