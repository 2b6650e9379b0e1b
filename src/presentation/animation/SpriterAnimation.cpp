/*
 * Resolves what a loaded animation refers to, pictures by sprite name and keys by index, and hands
 * out instances that play it. The animation is shared and stays constant, apart from the looked-up
 * pictures that its files remember.
 */
#include "presentation/animation/SpriterAnimation.h"

#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

const engine::AtlasElement* SpriterFile::Picture() const {
    // An empty optional means not yet looked up, and a null inside it means looked up and not
    // found. That is why a missing sprite is searched for and logged just once.
    if (!Resolved) {
        Resolved = SpriteManager::FindPicture(SpriterManagerID);
        if (!*Resolved) Log::Error("Error setting sprite: {}", SpriterManagerID);
    }
    return *Resolved;
}

std::string SpriterFile::ToString() const {
    return fmt::format("{}@{} {},{} [{}]", ID, Name, Size.x, Size.y, SpriterManagerID);
}

std::string SpriterKey::ToString(const SpriterFile& file) const {
    // Shows the pivot as a share of the image, so 32 of 64 reads 0.5. Sizes below 1 count as 1,
    // which avoids a division by zero.
    const Vector2 pivotShare = Pivot / glm::max(file.Size, 1.0f);
    return fmt::format("{}, {}\n{}, {}\n{}, {}\n{}\n{}x{}", Position.x, Position.y, pivotShare.x, pivotShare.y, Scale.x,
                       Scale.y, Angle, file.Size.x, file.Size.y);
}

const SpriterKey* SpriterAnimation::FindKey(int timeline, int key) const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both -1 and
    // an index past the end.
    if (static_cast<std::size_t>(timeline) >= Timelines.size()) return nullptr;
    const std::vector<SpriterKey>& keys = Timelines[timeline].Keys;
    return static_cast<std::size_t>(key) < keys.size() ? &keys[key] : nullptr;
}

SpriterAnimationBone* SpriterAnimation::CreateBone(ImageRemapTable remap, Color tint) const {
    SpriterAnimationBone* bone = SpriterAnimationBone::Take(*this, nullptr, tint);
    // Moves the table into the bone, so the caller's own need not survive, unlike one passed to
    // Take.
    bone->SetImageRemap(std::move(remap));
    return bone;
}

}  // namespace QuillonAdventures
