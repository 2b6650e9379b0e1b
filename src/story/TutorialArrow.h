#pragma once

#include <string_view>

#include "core/Prelude.h"

// The yellow arrows that show a new player where to press. Each has a name, and exists at most once.
namespace QuillonAdventures::TutorialArrow {

enum class Pointing { UpLeft, UpRight };

// Makes the arrow, unless it is there, and keeps it at that point.
void Show(std::string_view name, Vector3 position, Pointing pointing);
void Remove(std::string_view name);
bool IsShown(std::string_view name);

}  // namespace QuillonAdventures::TutorialArrow
