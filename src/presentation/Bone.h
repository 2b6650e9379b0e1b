#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;
class SpriterAnimationBone;

// Leads from a picked collider to the actor that it draws.
class HitTestTag final : public engine::Component {
public:
    static constexpr bool Passive = true;

    Actor* ParentActor = nullptr;
};

// One piece of a skeleton: a sprite, a text or a playing animation. Make one with Make<Bone>(...).
class Bone {
public:
    engine::Object BoneObject;  // none for an empty bone
    bool bFlippable = true;

    Bone() = default;
    Bone(engine::Object object, bool visible, Actor* parent);
    // Makes its own sprite, anchored at the bottom centre.
    Bone(std::string_view atlas, std::string_view tile, bool visible, Actor* parent, bool clickable, bool reusable);
    Bone(const Bone&) = delete;
    Bone& operator=(const Bone&) = delete;
    virtual ~Bone() = default;

    Vector3 Offset() const;  // within the skeleton
    void SetOffset(Vector3 offset);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool bFlipped() const { return flipped_; }
    void SetbFlipped(bool flipped);

    // Of the bone's sprite; nothing, or 0, without one.
    void SetColor(Color color);
    float Width() const;
    float Height() const;

    void Detach();  // from the skeleton, staying where it is in the world
    virtual void Destroy();

    virtual SpriterAnimationBone* AsAnimation() { return nullptr; }

protected:
    virtual void FlipObject();
    virtual void VisibilityChanged() {}

private:
    bool visible_ = true;
    bool flipped_ = false;
};

}  // namespace QuillonAdventures
