#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace QuillonAdventures {
class Map;
}  // namespace QuillonAdventures

namespace QuillonAdventures::Playtest {

// What the bot does with its turn.
struct Move {
    enum class Kind { Wait, Step, Ability, Item, LevelUp };

    Kind What = Kind::Wait;
    std::string Direction;  // of a step, or of an ability that is aimed along a line
    int Slot = 0;           // of the ability
    bool Fire = false;      // the ability marks a target, and the wait button fires it
};

// Plays a level as a careful beginner would: fights what it meets, gathers what it sees, explores, and then goes on.
// It only reads the game.
class Tactics {
public:
    static constexpr int LongestStay = 600;  // moves on a level before it only looks for the way on

    Move Decide();

    static bool IsHealing(const std::string& item);
    static bool NeedsHealing();

private:
    std::optional<Move> Explore();

    const Map* Level_ = nullptr;
    int MovesOnLevel_ = 0;
    std::int64_t LastPowerTurn_ = -1;  // one try at an ability or item a turn, since either may be refused
    bool JustWaited_ = false;
    std::map<const void*, int> StepsSpentOn_;
};

}  // namespace QuillonAdventures::Playtest
