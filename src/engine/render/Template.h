#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

// A new object made from a resource: a template gives a Sprite or a Plate and perhaps a Collider; a font gives an
// empty Text. Each resource is read once. Throws when there is none.
Object Instantiate(std::string_view resourcePath);

}  // namespace engine
