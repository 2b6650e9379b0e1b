#pragma once

#include <vector>

#include "bake/art/Image.h"
#include "bake/art/Sprite.h"
#include "bake/support/Cache.h"
#include "bake/support/Problems.h"

namespace bake {

// The sprite on its whole canvas, from the cache if it is there.
std::string RenderPng(const Sprite& sprite, const Cache& cache);

// Brings the sprites into the cache, in parallel, and returns those that could be rendered.
std::vector<const Sprite*> RenderAll(std::vector<const Sprite*> sprites, const Cache& cache, Problems& problems);

}  // namespace bake
