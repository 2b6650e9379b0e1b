#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

class ActorBlueprint;

// One thing that decoration mode can put down.
struct DecorationEntry {
    std::string Sprite;
    std::string Name;   // the blueprint, whose display name is shown; or the kind of ground
    std::string Value;  // a blueprint, or the index of a kind of ground, "0" to "5"
    Vector3 Offset{};   // of the preview on its backdrop
    float Scale = 1;

    static DecorationEntry Of(const ActorBlueprint& blueprint);
};

namespace DecorationCatalogue {

// The ground character of a ground row's index: '1' for 0.
char GroundTileOf(int index);

std::vector<DecorationEntry> Decorations();
std::vector<DecorationEntry> Grounds();
std::vector<DecorationEntry> Buildings();

}  // namespace DecorationCatalogue

}  // namespace QuillonAdventures
