#pragma once

#include <string>

#include "bake/Oven.h"
#include "bake/art/Symbol.h"

namespace bake {

// Renders a bitmap font. Settings, in units: face, size, line (height and ascent), outline, and optionally bold (how
// much to thicken the letters) and scale.
Resources MakeFont(const std::string& name, const Attributes& settings);

}  // namespace bake
