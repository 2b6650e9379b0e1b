#pragma once

#include <vector>

#include "engine/storage/Settings.h"

namespace QuillonAdventures::Rules {

// Every key that the game keeps in the device's stored settings, with the values it takes.
std::vector<engine::Settings::Known> StoredSettings();

}  // namespace QuillonAdventures::Rules
