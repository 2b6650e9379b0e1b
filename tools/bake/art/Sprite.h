#pragma once

#include <string>
#include <vector>

#include "bake/support/Files.h"

namespace bake {

// The atlas that animations and image remaps mean when they name none.
inline constexpr const char* AnimationAtlas = "dararazoz_animation";

struct Point {
    float X = 0, Y = 0;
};

// One picture to render. Sizes are in units, y down.
struct Sprite {
    Path Source;
    std::string Atlas;  // empty for a plain image
    std::string Name;
    int Width = 0, Height = 0;
    Point Pivot;  // from the top left of the finished picture
    float Scale = 2;
    bool Trimmed = true;
    bool Mirrored = false;
    bool Blank = false;
    std::string Svg;
    std::string Key;  // of its pixels in the cache

    std::string Where() const { return Source.string() + ": " + Name; }
    std::string ShortName() const { return Atlas == AnimationAtlas ? Name : Atlas + ',' + Name; }
};

// A figure in parts, back to front.
struct Puppet {
    struct Part {
        std::string Id;
        std::string Parent;
        Point Pivot;  // from the figure's origin, as drawn
        const Sprite* Picture = nullptr;
        bool Hidden = false;
        bool Spare = false;  // only another picture for some part
    };

    Path Source;
    std::string Name;
    std::string Original;  // the puppet that this one can stand in for
    bool Mirrored = false;
    bool IsSkin = false;  // has only some of the original's parts
    std::vector<Part> Parts;

    const Part* Find(const std::string& id) const {
        for (const auto& part : Parts) {
            if (part.Id == id) return &part;
        }
        return nullptr;
    }
};

}  // namespace bake
