/*
 * Works out where each picture of an animation stands at a given moment. At puts a slot's picture
 * on its pivot, then lets the slot's own pose and those of its ancestors carry it along, from the
 * innermost outwards. PoseOf combines the tracks of one slot, and ParentOf decides who comes next,
 * ending with All. StillOf builds a trackless animation from a puppet, which also serves as the
 * base for animated ones.
 */
#include "bake/animation/Animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

// Must not be zero, since At divides by it. An animation of a puppet keeps this length if neither
// its heading nor a motion gives one.
constexpr int StillLength = 90;

// Carries a placement along with a part that has this pivot and pose. Sprites cannot shear, so a turned child of a
// squashed parent only gets the nearest scale.
void Carry(Placement& placed, Point pivot, const Pose& pose) {
    constexpr float ToRadians = std::numbers::pi_v<float> / 180;
    const float x = (placed.X - pivot.X) * pose.ScaleX, y = (placed.Y - pivot.Y) * pose.ScaleY;
    const float sine = std::sin(pose.Angle * ToRadians), cosine = std::cos(pose.Angle * ToRadians);
    placed.X = pivot.X + pose.X + x * cosine - y * sine;
    placed.Y = pivot.Y + pose.Y + x * sine + y * cosine;

    // Zero for an upright child and one at 90 degrees, where the parent's axes trade places: a
    // parent scaled 2 by 1 then doubles the child's ScaleY. It needs the child's angle from before
    // the update below.
    const float sideways = std::pow(std::sin(placed.Angle * ToRadians), 2.f);
    placed.ScaleX *= std::copysign(std::lerp(std::abs(pose.ScaleX), std::abs(pose.ScaleY), sideways), pose.ScaleX);
    placed.ScaleY *= std::copysign(std::lerp(std::abs(pose.ScaleY), std::abs(pose.ScaleX), sideways), pose.ScaleY);
    placed.Angle = pose.Angle + (pose.ScaleX * pose.ScaleY < 0 ? -placed.Angle : placed.Angle);
    placed.Alpha *= pose.Alpha;
    placed.Order += pose.Depth * 1.001f;  // so that z1 passes its neighbour instead of tying with it
}

Pose PoseOf(const Slot& slot, float time, bool loops) {
    time -= slot.Delay;
    // A loop delayed by 0.25 is at 0.75 when it starts. Without looping the time stays negative,
    // and the slot is invisible until its delay is over.
    if (loops) time -= std::floor(time);
    Pose pose;
    bool shown = !slot.Hidden;
    for (const auto& track : slot.Tracks) {
        pose.Add(track.At(time, loops, slot.Hidden && track.SetsAlpha() ? 0 : 1));
        shown |= track.SetsAlpha();
    }
    if (!shown || time < 0) pose.Alpha = 0;
    // At adds the turn right after this pose, so the path is turned while the picture keeps its
    // angle.
    if (slot.Upright) pose.Angle -= slot.Turn;
    return pose;
}

const Slot* ParentOf(const Animation& animation, const Slot& slot) {
    if (&slot == &animation.All) return nullptr;
    if (&slot == &animation.Root || slot.Parent == "all") return &animation.All;
    // A shadow without a parent skips Root, so it does not follow the root's movement.
    if (slot.Parent.empty() && slot.Name == "shadow") return &animation.All;
    if (slot.Parent.empty() || slot.Parent == "root") return &animation.Root;
    const auto parent = std::ranges::find(animation.Slots, slot.Parent, &Slot::Name);
    if (parent == animation.Slots.end()) Fail("'{}' has no parent '{}'", slot.Name, slot.Parent);
    return &*parent;
}

}  // namespace

std::vector<Placement> Animation::At(float milliseconds) const {
    const float time = milliseconds / Length;
    std::vector<Placement> placements;
    for (const auto& slot : Slots) {
        Placement placed{
            .Picture = slot.Picture, .X = slot.Pivot.X, .Y = slot.Pivot.Y, .Order = float(placements.size())};
        size_t generations = 0;
        for (const Slot* mover = &slot; mover; mover = ParentOf(*this, *mover)) {
            // The longest possible chain is every slot plus Root and All; anything longer goes in
            // circles.
            if (++generations > Slots.size() + 2) Fail("'{}' is its own parent", slot.Name);
            const Pose pose = PoseOf(*mover, time, Loops);
            if (mover == &slot && !pose.Picture.empty()) placed.Picture = &PictureNamed(pose.Picture);
            Carry(placed, mover->Pivot, pose);
            Carry(placed, mover->Pivot, {.Angle = mover->Turn});
        }
        // Comes after the whole chain, so that the finished figure is flipped about x = 0.
        if (Figure && Figure->Mirrored) {
            placed.X = -placed.X;
            placed.Angle = -placed.Angle;
            if (!placed.Picture->Mirrored) placed.ScaleX = -placed.ScaleX;
        }
        placements.push_back(placed);
    }
    return placements;
}

const Sprite& Animation::PictureNamed(const std::string& name) const {
    const auto* part = Figure ? Figure->Find(name) : nullptr;
    return part ? *part->Picture : Art->SpriteNamed(name);
}

Animation StillOf(const Puppet& puppet, const Catalogue& art) {
    Animation still{.Id = puppet.Name, .Length = StillLength, .Art = &art, .Figure = &puppet};
    // A skin is worn over its rig.
    for (const auto& rigPart : (puppet.IsSkin ? art.PuppetNamed(puppet.Original) : puppet).Parts) {
        // The rig sets the order and the list of parts; the skin replaces those with the same id.
        const auto* own = puppet.Find(rigPart.Id);
        const auto& part = own ? *own : rigPart;
        if (part.Spare) continue;
        still.Slots.push_back({.Name = part.Id,
                               .Parent = part.Parent,
                               .Pivot = part.Pivot,
                               .Picture = part.Picture,
                               .Hidden = part.Hidden});
    }
    return still;
}

}  // namespace bake
