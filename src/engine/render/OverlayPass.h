#pragma once

#include "engine/base/Math.h"

namespace engine {
class Painter;
}

// The engine's side of Overlay. Private to the engine.
namespace engine::OverlayPass {

void Begin();
// Forgets all that the last pass drew and claimed: the pictures that it drew may go with the scene.
void End();
void Paint(Painter& painter);

// Whether a picture of this pass, opaque and at full alpha, covers all of the area (in Screen units from the bottom
// left).
bool Hides(const Rect& area);

// Whether the last pass claimed that point (in Screen units from the bottom left).
bool Claims(Vector2 screenPoint);

}  // namespace engine::OverlayPass
