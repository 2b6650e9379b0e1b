/*
 * Picks random compass directions through the draws in Dice and turns direction names into
 * opposites and grid steps.
 */
#include "core/rules/Directions.h"

#include "core/rules/Dice.h"

namespace QuillonAdventures::Rules {

std::string GetRandomDirection() { return Pick(Directions); }

std::string GetRandomCardinalDirection() { return Pick(OrdinalDirections); }

// Draws again until the result differs; excluding one name leaves three others, and text that
// names no straight move excludes nothing.
std::string GetRandomCardinalDirectionExcept(std::string_view excluded) {
    std::string direction = GetRandomCardinalDirection();
    while (direction == excluded) direction = GetRandomCardinalDirection();
    return direction;
}

std::array<std::string, 4> GetRandomCardinalDirections() { return Shuffled(OrdinalDirections); }

std::string GetOppositeDirection(std::string_view direction) {
    if (direction == "N") return "S";
    if (direction == "S") return "N";
    if (direction == "E") return "W";
    return direction == "W" ? "E" : ".";
}

Vector2i DirectionOffset(std::string_view direction) {
    Vector2i step;
    if (direction.starts_with('N')) step.y = 1;
    if (direction.starts_with('S')) step.y = -1;
    if (step.y != 0) direction.remove_prefix(1);
    if (direction == "E") step.x = 1;
    if (direction == "W") step.x = -1;
    // "NW" sets y to 1, and the "W" left over sets x to -1. Leftover text other than E or W
    // cancels the vertical step too.
    return step.x != 0 || direction.empty() ? step : Vector2i{};
}

}  // namespace QuillonAdventures::Rules
