#pragma once

#include <string_view>

#include "core/Prelude.h"

// The yellow arrows that show a new player where to press. Each has a name, and exists at most once.
namespace QuillonAdventures::TutorialArrow {

enum class Pointing { UpLeft, UpRight };

// The flags that remember which arrows stand: those of the dungeon's lessons, and those of the town's story.
inline constexpr std::string_view DungeonFlags = "TA_";
inline constexpr std::string_view TownFlags = "TTA_";

// Makes the arrow, unless it is there, and keeps it at that point.
void Show(std::string_view name, Vector3 position, Pointing pointing, std::string_view flags = DungeonFlags);
void Remove(std::string_view name, std::string_view flags = DungeonFlags);
bool IsShown(std::string_view name, std::string_view flags = DungeonFlags);

}  // namespace QuillonAdventures::TutorialArrow
