/*
 * Tells which things underfoot make a mover slip, and plays the slip out. IsSlippery accepts slime
 * and ice that are not dead; SlipOn then uses the puddle up, so each works once. Kinds are told
 * apart by blueprint name alone.
 */
#include "core/Actor.h"
#include "dungeon/run/Movement.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {
namespace {

constexpr Color GreenSlime{0.4296875f, 0.4921875f, 0.0703125f, 1};
constexpr Color BlueSlime{0.05859375f, 0.140625f, 0.4296875f, 1};

// A purple puddle gets the ripple but no drops, as neither name test matches it.
void SplashPuddle(Actor& puddle) {
    constexpr int Drops = 4;
    constexpr float FadeSeconds = 0.5f;
    const std::string& name = puddle.Blueprint;
    if (name == "Slime" || name == "GreenSlimePuddle") ViewEffects::SlimeSplatter(puddle, GreenSlime, Drops);
    if (name == "BlackSlimePuddle" || name == "BlueSlimePuddle") ViewEffects::SlimeSplatter(puddle, BlueSlime, Drops);

    const engine::Object picture = puddle.GetSkeleton().BodyObject();
    // The ripple is a copy with a life of its own, since SlipOn destroys the puddle right after
    // this; it goes when its fade ends.
    const engine::Object ripple = picture.Clone();
    ripple.SetPosition(picture.Position());
    engine::Tween::ScaleTo(ripple, {1.2f, 1.2f, 1}, FadeSeconds);
    engine::Tween::FadeTo(ripple, 0, FadeSeconds,
                          {.Easing = engine::Ease::Linear, .OnComplete = [ripple] { ripple.Destroy(); }});
}

}  // namespace

bool IsSlimePuddle(const Actor& thing) {
    const std::string& name = thing.Blueprint;
    return name == "Slime" || name == "BlackSlimePuddle" || name == "GreenSlimePuddle" ||
           engine::Contains(name, "PurpleSlimePuddle") || engine::Contains(name, "BlueSlimePuddle");
}

bool IsSlippery(const Actor& thing) {
    return !thing.Dead && (thing.Blueprint == "IceSlimePuddle" || IsSlimePuddle(thing));
}

// Whatever IsSlimePuddle refuses is treated as ice, so ask IsSlippery first. Ice freezes the mover
// and ends the slide.
bool SlipOn(Actor& mover, Actor& puddle) {
    constexpr int FrozenTurns = 2;
    const bool slime = IsSlimePuddle(puddle);
    if (slime) {
        mover.PlaySound("Slip");
        SplashPuddle(puddle);
    } else {
        mover.ApplyEffect<Frozen>(FrozenTurns);
        mover.PlaySound("Frozen");
    }
    puddle.Destroy();
    return slime;
}

}  // namespace QuillonAdventures
