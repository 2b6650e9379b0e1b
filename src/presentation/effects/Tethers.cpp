/*
 * Ties a line to an actor for a short life. The static functions build an object with a line
 * through NewTether and add a component to it, whose Update sets both ends of the line afresh each
 * frame and destroys the object when its time is up. Both components hold the actor by reference,
 * so it must outlive them.
 */
#include "presentation/effects/Tethers.h"

#include "core/Actor.h"
#include "engine/base/Time.h"
#include "engine/render/Line.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

constexpr Color RopeColor{0.95f, 0.95f, 1, 1};

// How the tip, drawn licking west, is turned and where it sticks to the victim.
struct TonguePose {
    std::string_view Direction;
    Vector3 Angles;
    Vector3 Offset;
};

const TonguePose TonguePoses[] = {
    {"W", {0, 0, 0}, {-8, 12, -100}},
    {"E", {0, 180, 0}, {10, 17, -100}},
    {"S", {0, 0, 90}, {10, 17, -100}},
    {"N", {0, 0, 270}, {-10, 32, -100}},
};

engine::Object NewTether(std::string_view name, std::string_view material, float width, Color color) {
    const engine::Object object = engine::Object::Create(name);
    auto& line = object.Add<engine::Line>(engine::Material::Load(material));
    line.StartWidth = line.EndWidth = width;
    line.StartColor = line.EndColor = color;
    return object;
}

}  // namespace

void Rope::FromPoint(Vector3 start, Actor& end) {
    NewTether("Rope", "LightningMaterial", 4, RopeColor.WithAlpha(0.5f)).Add<Rope>(start, end, 0.5f);
}

void Rope::FromObject(engine::Object start, Actor& end) {
    if (!start) return;
    auto& rope = NewTether("Rope", "RopeMaterial", 4, RopeColor).Add<Rope>(start.Position(), end, 1);
    // The position given here is a first value: Update reads the leader's while its handle is
    // alive, and afterwards the rope keeps the last one read.
    rope.leader_ = start;
    rope.lift_ = 16;
}

void Rope::Awake() { Log::Info("Lightning Awake"); }

void Rope::Update() {
    life_ -= engine::Time::Delta();
    if (life_ <= 0) return Owner().Destroy();
    if (leader_) start_ = leader_.Position();
    Owner().Require<engine::Line>().Points = {start_, end_.WorldPosition() + Vector3(0, lift_, 0)};
}

void ToungePart::Lick(Vector3 mouth, Actor& victim, std::string_view direction, Color color) {
    auto& tongue = NewTether("!Tounge", "ToungeMaterial", 22, color).Add<ToungePart>(mouth, victim);
    tongue.tip_ = SpriteManager::CreateSprite("dararazoz_animation,tongue_end", engine::Anchor::BottomCenter);
    for (const TonguePose& pose : TonguePoses) {
        if (pose.Direction != direction) continue;
        tongue.tip_.SetLocalAngles(pose.Angles);
        tongue.tipOffset_ = pose.Offset;
    }
    // Sets the line's points and places the tip at once, without waiting for the next frame.
    tongue.Update();
}

void ToungePart::Update() {
    life_ -= engine::Time::Delta();
    // Unlike a rope, the tongue also goes as soon as its victim dies. The tip is an object of its
    // own, which OnDestroy takes along.
    if (life_ <= 0 || victim_.Dead) return Owner().Destroy();
    const Vector3 victim = victim_.WorldPosition();
    Owner().Require<engine::Line>().Points = {mouth_, victim + Vector3(0, 24, 0)};
    tip_.SetPosition(victim + tipOffset_);
}

}  // namespace QuillonAdventures
