#pragma once

#include "core/ImageRemap.h"
#include "core/Prelude.h"
#include "presentation/Bone.h"

namespace QuillonAdventures {

enum class SkeletonAnimationFlipSetting { Unset, Unflipped, Flipped, Mirrored };

// The picture of an actor or a cell. The first of its Bones is the body, which plays the current animation; named
// bones carry everything attached to it, from the shadow to status icons. Make one with Make<Skeleton>().
class Skeleton {
public:
    std::vector<Bone*> Bones;
    OrderedMap<Bone*> NamedBones;
    ImageRemapTable ImageRemap;  // playing animations follow changes to it from their next key on
    Vector3 AnimationOffset;     // of the body, whenever an animation is put on it
    bool bReparent;              // when false, added bones keep their own parent and place

    // A skeleton that leaves its bones where they are makes its root only when something asks for it.
    explicit Skeleton(bool reparent = true);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    Actor* ParentActor() const { return parentActor_; }
    void SetParentActor(Actor* actor);

    engine::Object SkeletonRoot() const;
    Vector3 Position() const { return SkeletonRoot().Position(); }
    void SetPosition(Vector3 position);
    engine::Object SkeletonRootNoScale();

    // The body's object and where it is; the root stands in for a body that shows nothing.
    engine::Object BodyObject() const;
    Vector3 BodyPosition() const { return BodyObject().Position(); }
    SpriterAnimationBone* RootAnimation() const;  // null when the body is not an animation

    int AddBone(engine::Object object);
    int AddBone(Bone* bone);
    void SetBone(int index, Bone* bone);
    void SetSprite(int index, std::string_view atlas, std::string_view sprite);
    void SetSprite(int index, std::string_view atlas, int element);
    Bone* TakeBody();  // detaches it and leaves an empty one; null when there is nothing to take

    // Both hand animations back to their pools, which runs their completions. Destroy leaves an empty body.
    void Clear();    // the ordered bones
    void Destroy();  // all bones

    // A new named bone replaces one of the same name. Unscaled ones ignore the scale of SkeletonRoot.
    Bone* AddNamedBone(std::string_view name, Bone* bone);
    Bone* AddNamedBone(std::string_view name, engine::Object object, bool scaled = true);
    bool HasNamedBone(std::string_view name) const { return NamedBones.Contains(name); }
    Bone* GetNamedBone(std::string_view name) const { return NamedBones.Get(name); }
    void DestroyNamedBone(std::string_view name);

    SkeletonAnimationFlipSetting Flip() const { return flip_; }
    void SetFlip(SkeletonAnimationFlipSetting flip);
    bool hflip() const { return hflip_; }
    void Sethflip(bool mirrored);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    void AddRemap(std::string_view image, std::string_view replacement);
    Color ColorRemap() const { return colorRemap_; }
    void SetColorRemap(Color tint);

    // Replaces the body's animation, first running the old one's completion. Null for a dead actor.
    SpriterAnimationBone* PlaySpriterAnimation(std::string_view id, Action onComplete = {});
    // The actor's property of that name, or else its tag, names the animation; without one onComplete runs at once.
    SpriterAnimationBone* PlaySpriterTagAnimation(std::string_view tag, Action onComplete = {});
    SpriterAnimationBone* PlaySpriterAnimationOnNamedBone(std::string_view name, std::string_view id,
                                                          Action onComplete = {});
    // Plays on a bone named after the animation, unless that is already there.
    SpriterAnimationBone* PlayStatusEffect(std::string_view id, float scale = 1);

private:
    void Attach(Bone& bone, engine::Object root) const;
    Bone* Name(std::string_view name, Bone* bone, engine::Object root);
    static void Retire(Bone& bone);  // a named bone, once out of the table
    void FlipBones(bool flipped);
    void Start(SpriterAnimationBone& animation, Action onComplete) const;
    Vector3 StatusOffset() const;

    mutable engine::Object skeletonRoot_;
    Actor* parentActor_ = nullptr;
    engine::Object skeletonRootNoScale_;
    Bone emptyBody_;
    SkeletonAnimationFlipSetting flip_ = SkeletonAnimationFlipSetting::Unset;
    Color colorRemap_;
    bool hflip_ = false;
    bool visible_ = true;
};

}  // namespace QuillonAdventures
