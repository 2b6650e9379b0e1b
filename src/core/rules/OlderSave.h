#pragma once

#include <string>
#include <vector>

#include "core/GameState.h"

// Before there were save slots, the game kept its progress in the stored settings.
namespace QuillonAdventures::Rules {

struct OlderSaveKey {
    std::string Key;
    bool Text = false;  // or else an integer
};

// Every key that an older save may hold, and so the import copies.
const std::vector<OlderSaveKey>& OlderSaveKeys();

bool HasOlderSave();
GameState ReadOlderSave();

}  // namespace QuillonAdventures::Rules
