#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "heroes/common/Areas.h"

namespace QuillonAdventures {

// Sights that several abilities, mods and consumables share.
namespace Flourish {

constexpr Color BloodRed{0.722f, 0.074f, 0.203f, 1};

void SmokePuff(const Cell& cell);
// The sound and smoke of something appearing or vanishing.
void Poof(const Actor& actor);
void CriticalHit(const Cell& cell, float delay = 0);
void GroundIce(const Cell& cell, float delay);
void TeleportFlash(const Cell& cell);
// The actor's picture swells from nothing.
void GrowIn(const Actor& actor, float seconds);
// A sprite that homes in on the hero; `extraData` is what it hands over on arrival.
void SendToHero(const Cell& from, std::string_view sprite, std::string_view sound, std::string_view extraData,
                Color color = Colors::White);
// Drops that fly from the cell to the hero.
void DrawLifeFrom(const Cell& cell, Color color);
void IceChips(const Cell& cell);
// Points at waist height over the cells, brought `depth` towards the viewer, for drawing a bolt through.
std::vector<Vector3> BoltPoints(const CellList& cells, float depth);

// Shows a number in the tiny font over an actor, making the label when it has none of that name.
void ShowCounter(Actor& actor, const std::string& name, Vector3 offset, int count, float scale = 1);

// The dungeon screen's Wait button doubles as the sign of the ability that is being aimed.
engine::Object WaitButtonFace();
void ShowOnWaitButton(const std::string& sprite);
void ResetWaitButton();

}  // namespace Flourish

}  // namespace QuillonAdventures
