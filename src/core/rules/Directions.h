#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Vector2i.h"

namespace QuillonAdventures::Rules {

inline const std::array<std::string, 8> Directions{"N", "S", "E", "W", "NW", "NE", "SE", "SW"};

// The four straight moves.
inline const std::array<std::string, 4> OrdinalDirections{"N", "S", "E", "W"};

std::string GetRandomDirection();
std::string GetRandomCardinalDirection();
std::string GetRandomCardinalDirectionExcept(std::string_view excluded);

// The four straight moves in a random order.
std::array<std::string, 4> GetRandomCardinalDirections();

// "." for anything but a straight move.
std::string GetOppositeDirection(std::string_view direction);

// One step on the grid, north being +y. Text that names no direction is no step.
Vector2i DirectionOffset(std::string_view direction);

}  // namespace QuillonAdventures::Rules
