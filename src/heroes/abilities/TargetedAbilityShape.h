#pragma once

namespace QuillonAdventures {

// Which cells the targeting view marks while the player aims.
enum class TargetedAbilityShape { Circle, Square, Cell, Cone, Line, Direction, MirroredLine };

}  // namespace QuillonAdventures
