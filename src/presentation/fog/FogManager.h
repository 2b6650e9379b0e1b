#pragma once

#include <string_view>

namespace QuillonAdventures {

class Actor;

enum class FogLayerType { Clouds, Darkness, FogOfWar };

// The overlays of a dungeon level: fog over what has not been seen, darkness, and the sky under floating maps.
namespace FogManager {

void CreateFogObject(int cellsWide, int cellsHigh, float z, std::string_view image, FogLayerType type);
void ClearFogObjects();

void BeginLevel();
void CellVisChange(int x, int y, bool visible);

// An actor with the tag "Lit" lights the darkness until it dies or is removed.
void AddObject(Actor& actor);
void RemoveActor(Actor& actor);

void FrameUpdate();

}  // namespace FogManager
}  // namespace QuillonAdventures
