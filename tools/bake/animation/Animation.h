#pragma once

#include <string>
#include <vector>

#include "bake/animation/Track.h"
#include "bake/art/Catalogue.h"

namespace bake {

// Where a picture's pivot is at some moment, from the animation's origin: y down, angles clockwise.
struct Placement {
    const Sprite* Picture = nullptr;
    float X = 0, Y = 0, Angle = 0;
    float ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    float Order = 0;  // greater is nearer
};

// Something that moves: a part of the puppet or a loose sprite.
struct Slot {
    std::string Name;
    std::string Family;  // the name that its copies share
    std::string Parent;
    Point Pivot;
    const Sprite* Picture = nullptr;
    bool Hidden = false;
    bool Upright = false;
    float Turn = 0;   // degrees by which its whole path is turned
    float Delay = 0;  // as a fraction of the length
    std::vector<Track> Tracks;
};

struct Animation {
    std::string Id;
    std::string Where;
    int Length = 0;  // milliseconds
    bool Loops = false;
    const Catalogue* Art = nullptr;
    const Puppet* Figure = nullptr;
    std::vector<Slot> Slots;  // back to front
    Slot Root{.Name = "root"};
    Slot All{.Name = "all"};

    // A placement for each slot.
    std::vector<Placement> At(float milliseconds) const;

    // A part of the puppet, or else any sprite.
    const Sprite& PictureNamed(const std::string& name) const;
};

// The puppet at rest.
Animation StillOf(const Puppet& puppet, const Catalogue& art);

// Reads every .anim file under the folder.
std::vector<Animation> ReadAnimations(const Path& folder, const Catalogue& art, Problems& problems);

}  // namespace bake
