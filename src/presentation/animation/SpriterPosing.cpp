// The part of SpriterAnimationBone that turns keys into sprites on screen.

#include "core/Actor.h"
#include "dungeon/run/ActorPhysics.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {
namespace {

// Parts are drawn in order of depth: a z index of 3 lies at -0.15, or at 0.15 in a flipped
// instance.
constexpr float DepthPerIndex = 0.05f;

// Positive degrees turn counter-clockwise about the origin: (1, 0) by 90 gives (0, 1).
Vector2 Turned(Vector2 point, float degrees) {
    if (degrees == 0) return point;
    const float radians = degrees * engine::Pi / 180, cos = std::cos(radians), sin = std::sin(radians);
    return {cos * point.x - sin * point.y, cos * point.y + sin * point.x};
}

// Takes the shorter way round.
float BlendAngle(float from, float to, float t) {
    // The remainder brings the difference into -180 to 180. From 350 to 10 it is 20 and not -340,
    // so halfway gives 360; the result is not wrapped back.
    return from == to ? from : from + std::remainder(to - from, 360.0f) * t;
}

}  // namespace

// Where a point of this bone lies. A mirrored bone turns the other way.
Vector2 SpriterAnimationBone::Joint::Carry(Vector2 point) const {
    // One negative axis mirrors; two together amount to a half turn, which keeps the direction of
    // turning.
    const bool mirrored = (Scale.x < 0) != (Scale.y < 0);
    return Position + Turned(point * Scale, mirrored ? -Angle : Angle);
}

// Tells whether the last key blends into the first. NextKeyOf and PoseJoints both ask here, so
// pictures and bones treat the end of the animation alike.
bool SpriterAnimationBone::BlendsToStart() const {
    return Animation.AnimateAsLooping || ((Animation.Looping || bForceLoop) && Animation.LoopTween);
}

// Binds each slot to the two keys that it moves between while CurrentFrame is shown. PoseSlot only
// follows these pointers, so this has to run after a change of frame and before the next Draw.
// They point into Animation, whose keys must not move meanwhile.
void SpriterAnimationBone::EnterKey() {
    if (Animation.MainlineKeys.empty()) return;
    const SpriterMainlineKey& frame = Animation.MainlineKeys.at(CurrentFrame);

    // Slots, timelines and ObjectRefs share one index; the reader's Validate gives ObjectRefs an
    // entry for each timeline.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.Ref = frame.ObjectRefs[i] ? &*frame.ObjectRefs[i] : nullptr;
        slot.Sprite->Enabled = slot.Ref != nullptr;
        if (!slot.Ref) continue;

        const std::vector<SpriterKey>& keys = Animation.Timelines[i].Keys;
        slot.From = &keys[slot.Ref->Key];
        slot.To = &keys[NextKeyOf(i)];
        // The last key of a timeline lasts until the animation ends. With a length of 1000 and a
        // last key at 800, frame time 900 is halfway back to the start.
        slot.EndTime = slot.From == &keys.back() ? Animation.Length : slot.To->Time;
        ShowImage(slot, Animation.Files[slot.From->File]);
    }
}

// The first different key that a later frame shows of this timeline. A picture about to vanish holds still.
int SpriterAnimationBone::NextKeyOf(std::size_t timeline) const {
    const auto refAt = [&](int frame) -> auto& { return Animation.MainlineKeys[frame].ObjectRefs[timeline]; };
    // Where the end does not blend to the start, the frame after the last is CurrentFrame itself,
    // which ends the search below.
    const auto after = [&](int frame) { return frame < LastFrame() ? frame + 1 : BlendsToStart() ? 0 : CurrentFrame; };

    const int current = refAt(CurrentFrame)->Key;
    if (!refAt(after(CurrentFrame)) || Animation.Timelines[timeline].Keys.size() == 1) return current;
    // Frames that hide the timeline or repeat its key are passed over. With keys 0, 0, 1 in frames
    // 0 to 2, frame 0 already moves towards key 1.
    for (int frame = after(CurrentFrame); frame != CurrentFrame; frame = after(frame)) {
        if (refAt(frame) && refAt(frame)->Key != current) return refAt(frame)->Key;
    }
    return current;
}

// A replacement drawn at its own size needs nothing of the image that it replaces, which may even be missing.
void SpriterAnimationBone::ShowImage(Slot& slot, const SpriterFile& file) const {
    // Reset first, or a slot would keep the fit of a replacement it showed before.
    slot.Fit = {1, 1};
    const auto found = imageRemap_ ? imageRemap_->find(file.SpriterManagerID) : ImageRemapTable::const_iterator{};
    if (!imageRemap_ || found == imageRemap_->end()) return slot.Sprite->SetPicture(file.Picture());

    const ImageRemapEntry& entry = found->second;
    const engine::AtlasElement* replacement = SpriteManager::FindPicture(entry.FullSpritePath());
    const engine::AtlasElement* replaced = entry.RescaleToOne || !replacement ? nullptr : file.Picture();
    if (!replacement || (!entry.RescaleToOne && !replaced)) {
        Log::Info("Error setting sprite {} in place of {}", entry.FullSpritePath(), file.SpriterManagerID);
        return slot.Sprite->SetPicture(file.Picture());
    }
    // Stretches the replacement to the size of the image it stands for: 100 pixels replaced by 50
    // gives a fit of 2.
    if (replaced) slot.Fit = replaced->Size / replacement->Size;
    slot.Sprite->SetPicture(replacement);
}

void SpriterAnimationBone::Draw() {
    // A negative frame quietly draws nothing, while one past the end is logged.
    if (CurrentFrame < 0) return;
    if (CurrentFrame > LastFrame()) return Log::Info("Error frame not found: {} in {}", CurrentFrame, Animation.ID);
    BoneObject.SetLocalAngles({0, bFlipped() ? 180 : 0, 0});
    // Joints come first, because PoseSlot reads the joint of its parent from joints_.
    PoseJoints();

    const ActorPhysics* physics = ParentObject ? ParentObject->pPhysics() : nullptr;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].Ref) PoseSlot(slots_[i], Objects[i], physics ? physics->Opacity : 1);
    }
}

float SpriterAnimationBone::Progress(const SpriterKey& from, int endTime) const {
    return endTime > from.Time ? engine::Clamp01((FrameTime * 1000 - from.Time) / (endTime - from.Time)) : 0;
}

void SpriterAnimationBone::PoseJoints() {
    joints_.clear();
    // Joints are stored in the order of BoneRefs, so Parent is an index into joints_. Validate
    // lets a bone name only an earlier one as parent, whose joint is therefore ready.
    for (const SpriterObjectRef& ref : Animation.MainlineKeys[CurrentFrame].BoneRefs) {
        const std::vector<SpriterKey>& keys = Animation.Timelines[ref.Timeline].Keys;
        const SpriterKey& from = keys[ref.Key];
        const bool last = &from == &keys.back();
        const SpriterKey& to = !last ? keys[ref.Key + 1] : BlendsToStart() ? keys.front() : from;
        const float t = Progress(from, last ? Animation.Length : to.Time);

        // Position and angle are blended, but the scale is held from the earlier key until the
        // next one begins.
        Joint joint{engine::Lerp(from.Position, to.Position, t), from.Scale * BaseScale,
                    BlendAngle(from.Angle, to.Angle, t)};
        if (ref.Parent >= 0) {
            const Joint& parent = joints_[ref.Parent];
            joint = {parent.Carry(joint.Position), joint.Scale * parent.Scale, joint.Angle + parent.Angle};
        }
        joints_.push_back(joint);
    }
}

void SpriterAnimationBone::PoseSlot(Slot& slot, engine::Object object, float opacityLimit) const {
    const SpriterKey &from = *slot.From, &to = *slot.To;
    const float t = Progress(from, slot.EndTime);
    Vector2 position = engine::Lerp(from.Position, to.Position, t);
    float angle = BlendAngle(from.Angle, to.Angle, t);
    engine::Sprite& sprite = *slot.Sprite;

    // A picture on a bone is drawn at its own size.
    Vector2 pivot = from.Pivot;
    if (slot.Ref->Parent >= 0) {
        const Joint& parent = joints_[slot.Ref->Parent];
        position = parent.Carry(position);
        angle += parent.Angle;
    } else {
        position *= BaseScale;
        // The pivot is a distance within the picture, so it has to be scaled along with it.
        pivot = engine::Lerp(from.Pivot * from.Scale, to.Pivot * to.Scale, t) * BaseScale;
        sprite.Scale = engine::Lerp(from.Scale, to.Scale, t) * BaseScale * slot.Fit;
    }

    // The half turn that mirrors the instance also reverses the depths within it.
    const float depth = DepthPerIndex * (bFlipped() ? slot.Ref->Z : -slot.Ref->Z);
    // Puts the pivot, and not the corner, at the position: a pivot of (10, 0) turned by 90 is (0,
    // 10), so a position of (50, 50) places the object at (50, 40).
    object.SetLocalPosition({position - Turned(pivot, angle), depth});
    object.SetLocalAngles({0, 0, angle});

    // The limit caps and does not multiply: at 0.5 it lowers 0.8 to 0.5 and leaves 0.3 alone. The
    // result is kept for UpdateColor.
    slot.Opacity = std::min(engine::Lerp(from.Opacity, to.Opacity, t), opacityLimit);
    sprite.SetColor(ColorRemap.WithAlpha(ColorRemap.a * slot.Opacity));
}

// Applies a changed ColorRemap without posing again, with the opacity each slot had when last
// posed.
void SpriterAnimationBone::UpdateColor() {
    if (!BoneObject) return;
    for (const Slot& slot : slots_) slot.Sprite->SetColor(ColorRemap.WithAlpha(ColorRemap.a * slot.Opacity));
}

}  // namespace QuillonAdventures
