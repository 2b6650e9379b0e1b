#include "presentation/effects/Throw.h"

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "presentation/SpriteManager.h"
#include "presentation/effects/Temporary.h"

namespace QuillonAdventures {
namespace {

constexpr float ThrowFlightSeconds = 0.15f;
constexpr float ThrowRestSeconds = 0.25f;
constexpr float ThrowFadeSeconds = 0.25f;
const Vector3 AboveTheMap{0, 0, -500};

struct ThrowPose {
    float Angle;
    Vector3 Butt;  // from the point of the weapon
};

// Along the longer axis, since a target may stand a little off the middle of its cell.
ThrowPose PoseFor(Vector3 flight) {
    if (std::abs(flight.x) > std::abs(flight.y)) {
        return flight.x < 0 ? ThrowPose{90, {64, 16, 0}} : ThrowPose{270, {-64, 16, 0}};
    }
    return flight.y < 0 ? ThrowPose{180, {0, 64, 0}} : ThrowPose{0, {0, -64, 0}};
}

engine::Object LaunchThrow(std::string_view sprite, Vector3 start, Vector3 end, Actor* target) {
    const engine::Object object = SpriteManager::CreateSprite(sprite, engine::Anchor::BottomCenter);
    object.SetName("!Throw");
    object.Add<Throw>(start, end, target).Update();

    constexpr float fadeStart = ThrowFlightSeconds + ThrowRestSeconds;
    engine::Tween::FadeTo(object, 0, ThrowFadeSeconds, {engine::Ease::Linear, fadeStart, {}});
    Temporary::Add(object, fadeStart + ThrowFadeSeconds);
    return object;
}

}  // namespace

engine::Object Throw::Launch(std::string_view sprite, const Cell& from, Actor& target) {
    return LaunchThrow(sprite, from.Center, target.WorldPosition(), &target);
}

engine::Object Throw::Launch(std::string_view sprite, const Cell& from, const Cell& target) {
    return LaunchThrow(sprite, from.Center, target.Center, nullptr);
}

void Throw::Update() {
    age_ += engine::Time::Delta();
    if (target_ && !target_->Dead) end_ = target_->WorldPosition();
    Owner().SetPosition(engine::Lerp(start_, end_, engine::Clamp01(age_ / ThrowFlightSeconds)) + butt_ + AboveTheMap);
}

// The weapon keeps the heading it was thrown with, even when its target is pulled back past it.
void Throw::Awake() {
    const ThrowPose pose = PoseFor(end_ - start_);
    Owner().SetLocalAngles({0, 0, pose.Angle});
    butt_ = pose.Butt;
}

}  // namespace QuillonAdventures
