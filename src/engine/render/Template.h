#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace engine {

// A new object made from a resource: a template gives a Sprite or a Plate and perhaps a Collider; a font gives an
// empty Text. Each resource is read once. Throws when there is none.
Object Instantiate(std::string_view resourcePath);

// What the code that makes a template's object counts on finding in it.
struct TemplateNeeds {
    bool Plate = false;  // or else a Sprite
    bool Picture = false;
    bool Collider = false;
};

// Reads the template afresh, as its file is now, and whole, and throws one error naming the file, with the line where
// it has one, when it is missing, empty, cut short or wrong, or would not make what the game needs.
void CheckTemplate(std::string_view resourcePath, const TemplateNeeds& needs);

}  // namespace engine
