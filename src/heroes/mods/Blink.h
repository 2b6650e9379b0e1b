#pragma once

namespace QuillonAdventures {

class Actor;

// Teleports the actor to a random free cell within the radius that has nobody beside it. False when there is none.
bool BlinkObject(Actor& actor, int radius);

}  // namespace QuillonAdventures
