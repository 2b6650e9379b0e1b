#pragma once

namespace QuillonAdventures {
class Actor;
class Cell;
}  // namespace QuillonAdventures

// Moving actors by other means than their own feet.
namespace QuillonAdventures::Monsters {

// Puts the actor in the cell without a walk.
void TeleportTo(Actor& actor, Cell& cell);

// Teleports the actor to a random spot nearby, with a flash there. False, and no move, when it fits nowhere.
bool FlingAway(Actor& actor);

void TakeOffMap(Actor& actor);

}  // namespace QuillonAdventures::Monsters
