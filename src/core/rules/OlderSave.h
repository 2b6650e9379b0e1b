#pragma once

#include "core/GameState.h"

// Before there were save slots, the game kept its progress in the stored settings.
namespace QuillonAdventures::Rules {

bool HasOlderSave();
GameState ReadOlderSave();

}  // namespace QuillonAdventures::Rules
