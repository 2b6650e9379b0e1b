/*
 * Holds one picture as bones under a root object and passes flips, visibility and position on to
 * them. Ordered bones come in through AddBone and SetBone, named ones through Name; while
 * bReparent is set, each is attached to a root on the way. Slot 0 is the body, and emptyBody_
 * fills it after TakeBody or Destroy. hflip_ and visible_ remember the current state for bones
 * that arrive later. Destroying a bone can run a completion that calls back into the skeleton, so
 * bones leave the lists before they are destroyed.
 */
#include "presentation/Skeleton.h"

#include "core/Actor.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

Skeleton::Skeleton(bool reparent) : bReparent(reparent) {
    if (reparent) SkeletonRoot();
}

// Made once: a root that something else destroyed stays dead.
engine::Object Skeleton::SkeletonRoot() const {
    if (skeletonRoot_ == engine::Object{}) skeletonRoot_ = engine::Object::Create("SkeletonRoot");
    return skeletonRoot_;
}

// Bones made earlier are not told of the new actor. A null actor leaves the root's name as it was.
void Skeleton::SetParentActor(Actor* actor) {
    parentActor_ = actor;
    if (actor) SkeletonRoot().SetName("Skeleton: " + actor->Blueprint);
}

void Skeleton::SetPosition(Vector3 position) {
    SkeletonRoot().SetPosition(position);
    // This root is a separate object that does not hang under SkeletonRoot, so it has to be moved
    // by itself.
    if (skeletonRootNoScale_) skeletonRootNoScale_.SetPosition(position);
}

engine::Object Skeleton::SkeletonRootNoScale() {
    if (!skeletonRootNoScale_) {
        skeletonRootNoScale_ = engine::Object::Create();
        skeletonRootNoScale_.SetPosition(Position());
    }
    return skeletonRootNoScale_;
}

engine::Object Skeleton::BodyObject() const {
    return !Bones.empty() && Bones.front()->BoneObject ? Bones.front()->BoneObject : SkeletonRoot();
}

SpriterAnimationBone* Skeleton::RootAnimation() const { return Bones.empty() ? nullptr : Bones.front()->AsAnimation(); }

// The bone keeps its local scale: the root may be in the middle of growing from nothing.
void Skeleton::Attach(Bone& bone, engine::Object root) const {
    if (!bone.BoneObject) return;
    const Vector3 scale = bone.BoneObject.LocalScale();
    bone.BoneObject.SetParent(root, {});
    bone.BoneObject.SetLocalScale(scale);
}

int Skeleton::AddBone(engine::Object object) { return AddBone(Make<Bone>(object, visible_, parentActor_)); }

// The result is the index that SetBone and SetSprite take. The bone keeps the facing and
// visibility it came with, as neither is passed on here.
int Skeleton::AddBone(Bone* bone) {
    Bones.push_back(bone);
    if (bReparent) Attach(*bone, SkeletonRoot());
    return static_cast<int>(Bones.size()) - 1;
}

// The old bone is destroyed last, so a completion it runs already finds the new one in place. The
// new bone must therefore not be the one in the slot. An index out of range throws before anything
// changes.
void Skeleton::SetBone(int index, Bone* bone) {
    Bone* old = std::exchange(Bones.at(index), bone);
    if (SpriterAnimationBone* animation = bone->AsAnimation()) animation->ParentObject = parentActor_;
    if (bReparent) Attach(*bone, SkeletonRoot());
    bone->SetbFlipped(hflip_);
    bone->SetVisible(visible_);
    old->Destroy();
}

// An unknown sprite is logged by SpriteManager and the bone keeps its picture; in the overload by
// element, an unknown atlas throws.
void Skeleton::SetSprite(int index, std::string_view atlas, std::string_view sprite) {
    Bone& bone = *Bones.at(index);
    SpriteManager::SetSprite(bone.BoneObject, atlas, sprite);
    bone.SetbFlipped(hflip_);
}

void Skeleton::SetSprite(int index, std::string_view atlas, int element) {
    Bone& bone = *Bones.at(index);
    SpriteManager::SetSprite(bone.BoneObject, atlas, element);
    bone.SetbFlipped(hflip_);
}

Bone* Skeleton::TakeBody() {
    // This covers an empty list too, since BodyObject then falls back to the root, so front()
    // below has a bone to return.
    if (BodyObject() == SkeletonRoot()) return nullptr;
    Bone* body = std::exchange(Bones.front(), &emptyBody_);
    body->Detach();
    return body;
}

// Not even emptyBody_ stays behind, so a bone must be added before PlaySpriterAnimation can use
// slot 0 again.
void Skeleton::Clear() {
    for (Bone* bone : std::exchange(Bones, {})) bone->Destroy();
}

// The lists are emptied first, as a released animation calls back and soon belongs to someone else.
void Skeleton::Destroy() {
    std::vector<Bone*> named;
    if (!NamedBones.empty()) named = std::exchange(NamedBones, {}).Values();
    for (Bone* bone : std::exchange(Bones, {&emptyBody_})) bone->Destroy();
    // Retire is not used here, so the completions of named animations run as well.
    for (Bone* bone : named) bone->Destroy();
}

Bone* Skeleton::Name(std::string_view name, Bone* bone, engine::Object root) {
    NamedBones.Replace(name, bone, [](Bone* old) { Retire(*old); });
    if (bReparent) Attach(*bone, root);
    return bone;
}

Bone* Skeleton::AddNamedBone(std::string_view name, Bone* bone) { return Name(name, bone, SkeletonRoot()); }

Bone* Skeleton::AddNamedBone(std::string_view name, engine::Object object, bool scaled) {
    return Name(name, Make<Bone>(object, visible_, parentActor_), scaled ? SkeletonRoot() : SkeletonRootNoScale());
}

void Skeleton::DestroyNamedBone(std::string_view name) {
    Bone* bone = GetNamedBone(name);
    if (!bone) return;
    // The name goes first, so that the table does not hold a destroyed bone.
    NamedBones.Remove(name);
    Retire(*bone);
}

// Dropping the completion first makes a replaced or removed animation end silently.
void Skeleton::Retire(Bone& bone) {
    if (SpriterAnimationBone* animation = bone.AsAnimation()) animation->OnComplete = nullptr;
    bone.Destroy();
}

// Unset and Mirrored are stored without turning a bone. The other two reach the bones even when
// hflip_ already agrees, unlike Sethflip, which skips an unchanged value.
void Skeleton::SetFlip(SkeletonAnimationFlipSetting flip) {
    flip_ = flip;
    if (flip == SkeletonAnimationFlipSetting::Flipped) FlipBones(true);
    if (flip == SkeletonAnimationFlipSetting::Unflipped) FlipBones(false);
}

void Skeleton::Sethflip(bool mirrored) {
    if (hflip_ != mirrored) FlipBones(mirrored);
}

void Skeleton::FlipBones(bool flipped) {
    hflip_ = flipped;
    for (Bone* bone : Bones) bone->SetbFlipped(flipped);
    for (const auto& [name, bone] : NamedBones) bone->SetbFlipped(flipped);
}

void Skeleton::SetVisible(bool visible) {
    // Without ordered bones the call is dropped, and visible_ keeps its old value.
    if (visible_ == visible || Bones.empty()) return;
    visible_ = visible;
    for (Bone* bone : Bones) bone->SetVisible(visible);
    for (const auto& [name, bone] : NamedBones) bone->SetVisible(visible);
}

void Skeleton::AddRemap(std::string_view image, std::string_view replacement) {
    ImageRemap.insert_or_assign(std::string(image), ImageRemapEntry(replacement));
}

void Skeleton::SetColorRemap(Color tint) {
    colorRemap_ = tint;
    // Animations already playing on named bones are not touched; later ones take the tint when
    // they start.
    if (SpriterAnimationBone* animation = RootAnimation()) animation->ColorRemap = tint;
}

}  // namespace QuillonAdventures
