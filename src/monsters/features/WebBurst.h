#pragma once

#include "engine/scene/Object.h"

namespace QuillonAdventures::Monsters {

// Swells and fades a loose picture of a web, then destroys it.
void BurstWeb(engine::Object web);

}  // namespace QuillonAdventures::Monsters
