#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

class ActorBlueprint;

// One thing that decoration mode can put down.
struct DecorationEntry {
    std::string Sprite;
    std::string Name;   // as shown
    std::string Value;  // a blueprint, or the character of a kind of ground
    Vector3 Offset{};   // of the preview on its backdrop
    float Scale = 1;

    static DecorationEntry Of(const ActorBlueprint& blueprint);
};

namespace DecorationCatalogue {

std::vector<DecorationEntry> Decorations();
std::vector<DecorationEntry> Grounds();
std::vector<DecorationEntry> Buildings();

}  // namespace DecorationCatalogue

}  // namespace QuillonAdventures
