#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

// Where loot that flies to the hero sets out from a place on the ground: at chest height, in front of the level.
inline Vector3 LaunchPoint(Vector3 ground) { return {ground.x, ground.y + 32, 5}; }

}  // namespace QuillonAdventures
