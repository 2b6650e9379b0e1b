/*
 * Wraps one engine object as a piece of a skeleton and keeps its visibility and flip state beside
 * it. The constructors store the object and, given a parent, tag it with that actor; later calls
 * pass changes on to it. On an empty bone the setters still record their flags, and the sizes read
 * 0.
 */
#include "presentation/Bone.h"

#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

engine::Object MakeBoneSprite(const std::string& spriteName, bool clickable, bool reusable) {
    constexpr auto feet = engine::Anchor::BottomCenter;
    return clickable ? SpriteManager::CreateCollidableSprite(spriteName, feet, reusable)
                     : SpriteManager::CreateSprite(spriteName, feet, reusable);
}

engine::Sprite* SpriteOf(const Bone& bone) { return bone.BoneObject ? bone.BoneObject.Get<engine::Sprite>() : nullptr; }

}  // namespace

Bone::Bone(engine::Object object, bool visible, Actor* parent) : BoneObject(object), visible_(visible) {
    // An empty object ends the setup here, with visible_ already stored and no tag added.
    if (!object) return;
    if (!visible) object.SetDrawn(false);
    if (parent) object.GetOrAdd<HitTestTag>().ParentActor = parent;
}

Bone::Bone(std::string_view atlas, std::string_view tile, bool visible, Actor* parent, bool clickable, bool reusable)
    : Bone(MakeBoneSprite(fmt::format("{},{}", atlas, tile), clickable, reusable), visible, parent) {
    if (!parent) Log::Error("NULL Parent During Bone Creation(3)");
}

Vector3 Bone::Offset() const { return BoneObject ? BoneObject.LocalPosition() : Vector3{}; }

void Bone::SetOffset(Vector3 offset) {
    if (BoneObject) BoneObject.SetLocalPosition(offset);
}

void Bone::SetVisible(bool visible) {
    // VisibilityChanged runs only on a real change, and not for the value given to a constructor.
    if (visible_ == visible) return;
    visible_ = visible;
    if (BoneObject) BoneObject.SetDrawn(visible);
    VisibilityChanged();
}

void Bone::SetbFlipped(bool flipped) {
    // FlipObject is told no direction, so it must run once per change and not on a repeated value.
    if (!bFlippable || flipped_ == flipped) return;
    flipped_ = flipped;
    FlipObject();
}

void Bone::FlipObject() {
    if (engine::Sprite* sprite = SpriteOf(*this)) sprite->FlipHorizontally();
}

void Bone::SetColor(Color color) {
    if (engine::Sprite* sprite = SpriteOf(*this)) sprite->SetColor(color);
}

float Bone::Width() const {
    const engine::Sprite* sprite = SpriteOf(*this);
    return sprite ? sprite->Width() : 0;
}

float Bone::Height() const {
    const engine::Sprite* sprite = SpriteOf(*this);
    return sprite ? sprite->Height() : 0;
}

void Bone::Detach() {
    if (BoneObject) BoneObject.SetParent({});
}

void Bone::Destroy() { BoneObject.Destroy(); }

}  // namespace QuillonAdventures
