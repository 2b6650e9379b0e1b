#pragma once

#include <optional>

#include "core/ImageRemap.h"
#include "core/Prelude.h"

namespace engine {
struct AtlasElement;
}

namespace QuillonAdventures {

class SpriterAnimationBone;

// An image that an animation uses.
struct SpriterFile {
    std::string ID;                // of its folder and its own, as in "0_3"
    std::string Name;              // as written
    std::string SpriterManagerID;  // its sprite name
    Vector2 Size;

    // Null, with an error logged once, when there is no such sprite.
    const engine::AtlasElement* Picture() const;
    std::string ToString() const;

    mutable std::optional<const engine::AtlasElement*> Resolved;
};

// The state of a bone or a picture at one moment. Times are milliseconds, angles counter-clockwise degrees.
struct SpriterKey {
    int Time = 0;
    int File = -1;  // an index into the animation's Files; a bone has none
    Vector2 Position;
    Vector2 Scale{1, 1};
    Vector2 Pivot;  // in units from the image's bottom left, before scaling
    float Angle = 0;
    float Opacity = 1;

    std::string ToString(const SpriterFile& file) const;
};

struct SpriterTimeline {
    std::vector<SpriterKey> Keys;
};

// Names the key of a timeline that holds during a mainline key.
struct SpriterObjectRef {
    int Timeline = 0;
    int Key = 0;
    int Parent = -1;  // an index into the same mainline key's BoneRefs
    int Z = 0;        // higher is nearer
};

// What is shown, and in which order, from one moment on.
struct SpriterMainlineKey {
    int Time = 0;
    std::vector<SpriterObjectRef> BoneRefs;                   // parents first
    std::vector<std::optional<SpriterObjectRef>> ObjectRefs;  // by timeline
};

// One animation as loaded, shared by everything that plays it.
class SpriterAnimation {
public:
    std::string ID;
    int Length = 0;  // milliseconds
    bool Looping = true;
    bool LoopTween = true;          // a loop blends from its last key back to its first
    bool AnimateAsLooping = false;  // blends like that without looping
    bool Idle = false;              // the id says "idle": it loops, whatever the file says
    std::string CollideCommand;     // unless empty, its pictures can be tapped and give this command

    std::vector<SpriterFile> Files;
    std::vector<SpriterMainlineKey> MainlineKeys;
    std::vector<SpriterTimeline> Timelines;

    // Null when a reference leads nowhere.
    const SpriterKey* FindKey(int timeline, int key) const;

    // An instance at its start, to be shown and driven by the caller (see SpriterAnimationBone::GetShell).
    SpriterAnimationBone* CreateBone(ImageRemapTable remap = {}, Color tint = Colors::White) const;
};

}  // namespace QuillonAdventures
