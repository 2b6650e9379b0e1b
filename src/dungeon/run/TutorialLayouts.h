#pragma once

namespace QuillonAdventures {

class Actor;
class Map;

// These put the hero and the cast of a tutorial on its map, and give the hero the part that scripts it.
void LayOutFirstTutorial(Map& map, Actor& hero);
void LayOutSecondTutorial(Map& map, Actor& hero);

}  // namespace QuillonAdventures
