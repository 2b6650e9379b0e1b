#pragma once

#include <string>
#include <vector>

#include "bake/art/Symbol.h"

namespace bake {

// Some elements of a symbol as SVG that refers to nothing outside itself: every <use> is copied out and every palette
// variant settled. It changes only when the picture does, so it also serves as the picture's recipe.
std::string Flatten(const SvgLibrary& library, const Symbol& symbol, const std::vector<Node>& elements);

}  // namespace bake
