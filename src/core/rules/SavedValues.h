#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace QuillonAdventures {

class GameState;

namespace Rules {

// Far beyond a finished campaign's longest text, the town's ground, which has a letter for each cell.
constexpr std::size_t LongestSavedText = 1 << 18;

// The largest save that is read, and so the largest that is written: what the game writes, it can load.
std::size_t LargestSave();

// Throws, naming what is too long, unless the state, written out in `bytes`, is a save that the game loads again.
void RequireLoadable(const GameState& state, std::size_t bytes);

// Holds every value of a save being loaded to what the game itself stores under its key: a number within the range
// that play reaches, a list that names only things of its kind, a choice among its own. What is beyond that and can be
// set right without loss (a number brought into its range, a name of the wrong kind dropped, a difficulty that is none
// of the three made the "Hard" that play has always taken it for) is set right, with one warning naming the file; what
// cannot, as a text longer than any game's, throws. A kind whose catalogue holds nothing, as in a test of the rules
// alone, takes its names as they stand.
void CheckSavedValues(GameState& state, std::string_view file);

// For whoever stores one value by hand, as the console does: the value, when the save may hold it under that key
// and the current game with it still fits in a save; else it throws, naming what the key takes.
int SavedNumber(std::string_view key, std::int64_t number);
std::string SavedText(std::string_view key, std::string_view text);

}  // namespace Rules
}  // namespace QuillonAdventures
