/*
 * Animates objects by keeping one list of running tweens, each with a step function that writes
 * the state for a given progress. The public calls capture the start values, put the first step
 * into effect at once and add the tween to the list; Update() then advances each by the frame's
 * time. Tweens that end or are replaced are only marked, and leave the list at the end of
 * Update(), so that completions may start others during a walk. Tints go to the drawables of a
 * whole tree, transforms through a getter and setter, and wobbles into an offset of their own.
 */
#include "engine/tween/Tween.h"

#include <list>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

float Bounced(float t) {
    constexpr float stiffness = 7.5625f, span = 2.75f;
    const auto arc = [&](float middle, float floor) { return stiffness * std::pow(t - middle / span, 2.0f) + floor; };
    if (t < 1 / span) return arc(0, 0);
    if (t < 2 / span) return arc(1.5f, 0.75f);
    return t < 2.5f / span ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the end exact: OutExpo by itself would stop at 1 - 1/1024.
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        // The halves meet in the middle: at t = 0.5 both formulas give 0.5. The quartic below
        // joins in the same way.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InOutQuart: return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * rest * rest * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutSine: return (1 - std::cos(Pi * t)) / 2;
        // Overshoots before it settles: t = 0.5 gives about 1.088. Progress above 1 is thus normal
        // for a step function.
        case Ease::OutBack: return 1 - rest * rest * (2.70158f * rest - 1.70158f);
        case Ease::OutBounce: return Bounced(t);
    }
    return t;
}

namespace Tween {
namespace {

// Tweens replace each other by this value. Alpha and colour share Tint, so a fade ends a running
// colour change. The wobbles have their own values, so a punch can run alongside a move, scale or
// turn.
enum class Property { Tint, Position, Scale, Turn, PositionWobble, ScaleWobble, TurnWobble };
enum class Way { To, From };

using Apply = std::function<void(float progress)>;

struct Running {
    Object Target;
    Property Changes;
    float Seconds;
    Options Settings;
    Apply Step;
    // Counts from the start of the tween, its delay included.
    float Elapsed = 0;
    bool Over = false;

    bool IsLive() const { return !Over && Target; }
};

// A list, because a completion may start more tweens while it is walked.
std::list<Running> running;

void Complete(Running& tween) {
    // Marked first, so that a completion which calls Finish() or IsRunning() no longer finds this
    // tween live. Step(1) then sets the end state without going through the easing.
    tween.Over = true;
    tween.Step(1);
    Guarded("After a tween: ", [&] { RunOnce(tween.Settings.OnComplete); });
}

void Start(Object object, Property property, float seconds, Options options, Apply step) {
    // A replaced tween stops where it is and its completion does not run.
    for (Running& other : running) other.Over |= other.Target == object && other.Changes == property;
    // Applied even when there is a delay, so a "From" tween shows its given value while it waits.
    step(0);
    running.push_back({object, property, seconds, std::move(options), std::move(step)});
}

// "From" comes back to where the object was going, not to where an earlier tween has got to.
void SkipToEnd(Object object, Property property) {
    // Must come before the caller reads the present value. If a scale going from 1 to 2 has got to
    // 1.5, a ScaleFrom() then returns to 2. The old tween is not marked here, which Start() does.
    for (Running& other : running) {
        if (other.IsLive() && other.Target == object && other.Changes == property) other.Step(1);
    }
}

template <class Value>
Value Between(Value present, Value given, Way way, float progress) {
    // After the swap, `given` is the end in both directions. It is returned as it is at progress
    // 1, so no rounding in Lerp() shifts the final value.
    if (way == Way::From) std::swap(present, given);
    return progress == 1 ? given : Lerp(present, given, progress);
}

template <class Value>
void StartTint(Object object, Value given, Way way, float seconds, Options options, Value (Drawable::*get)() const,
               void (Drawable::*set)(Value)) {
    if (!object) return;
    if (way == Way::From) SkipToEnd(object, Property::Tint);
    std::vector<std::pair<Ref<Drawable>, Value>> targets;
    // Each drawable keeps its own start value, so children with different alphas each fade from
    // their own. Drawables added to the tree later are not part of the tween.
    for (Drawable* drawable : object.DrawablesInTree()) targets.emplace_back(drawable, (drawable->*get)());
    Start(object, Property::Tint, seconds, std::move(options), [=](float progress) {
        for (const auto& [target, present] : targets) {
            if (Drawable* drawable = target.Get()) (drawable->*set)(Between(present, given, way, progress));
        }
    });
}

struct Channel {
    Property Changes;
    Vector3 (Object::*Get)() const;
    void (Object::*Set)(Vector3) const;
};
constexpr Channel WorldPosition{Property::Position, &Object::Position, &Object::SetPosition};
constexpr Channel LocalScale{Property::Scale, &Object::LocalScale, &Object::SetLocalScale};
constexpr Channel LocalAngles{Property::Turn, &Object::LocalAngles, &Object::SetLocalAngles};

void StartChannel(Object object, Channel channel, Vector3 given, Way way, float seconds, Options options) {
    if (!object) return;
    if (way == Way::From) SkipToEnd(object, channel.Changes);
    const Vector3 present = (object.*channel.Get)();
    // The step does not test the object, because only live tweens are stepped and the first step
    // follows the check above.
    Start(object, channel.Changes, seconds, std::move(options),
          [=](float progress) { (object.*channel.Set)(Between(present, given, way, progress)); });
}

Vector3 Spring(float t) {
    // Both numbers apply to progress, not seconds: in a two-second punch one swing takes 0.6
    // seconds. The sine makes it start at zero and the factor 1 - t makes it end there. A quarter
    // swing in, at t = 0.075, it gives about 0.55 of the amount.
    constexpr float period = 0.3f, damping = 7;
    return Vector3(std::exp(-damping * t) * std::sin(2 * Pi * t / period) * (1 - t));
}

// A camera rolls the whole picture, whose corners travel far at a small angle: it gives a sixth as much, and
// swings more slowly.
Vector3 CameraSpring(float t) {
    // A quarter swing in, at t = 0.1125, this gives about 0.09 of the amount.
    constexpr float period = 0.45f, damping = 4, give = 0.16f;
    return Vector3(give * std::exp(-damping * t) * std::sin(2 * Pi * t / period) * (1 - t));
}

// Picks a new random offset on every step, within a sphere that shrinks evenly: at t = 0.75 a
// quarter of its radius is left.
Vector3 Jitter(float t) { return RandomInsideUnitSphere() * (1 - t); }

void StartWobble(Object object, Property property, Vector3 Node::Wobbles::*offset, Vector3 (*shape)(float),
                 Vector3 amount, float seconds) {
    if (!object) return;
    // Linear, because the shape brings its own decay. All the shapes are zero at progress 1, so
    // the last step leaves no offset behind.
    Start(object, property, seconds, {Ease::Linear}, [=](float progress) {
        Node& node = Node::Of(object);
        node.Wobble.*offset = amount * shape(progress);
        node.Moved();
    });
}

}  // namespace

void FadeTo(Object object, float alpha, float seconds, Options options) {
    StartTint(object, alpha, Way::To, seconds, std::move(options), &Drawable::Alpha, &Drawable::SetAlpha);
}

void FadeFrom(Object object, float alpha, float seconds, Options options) {
    StartTint(object, alpha, Way::From, seconds, std::move(options), &Drawable::Alpha, &Drawable::SetAlpha);
}

void ColorTo(Object object, Color color, float seconds, Options options) {
    StartTint(object, color, Way::To, seconds, std::move(options), &Drawable::GetColor, &Drawable::SetColor);
}

void ColorFrom(Object object, Color color, float seconds, Options options) {
    StartTint(object, color, Way::From, seconds, std::move(options), &Drawable::GetColor, &Drawable::SetColor);
}

void MoveTo(Object object, Vector3 worldPosition, float seconds, Options options) {
    StartChannel(object, WorldPosition, worldPosition, Way::To, seconds, std::move(options));
}

void MoveBy(Object object, Vector3 worldOffset, float seconds, Options options) {
    // The handle is tested before Position() is called on it. The offset counts from where the
    // object is now, even in the middle of another move.
    if (object) MoveTo(object, object.Position() + worldOffset, seconds, std::move(options));
}

void ScaleTo(Object object, Vector3 scale, float seconds, Options options) {
    StartChannel(object, LocalScale, scale, Way::To, seconds, std::move(options));
}

void ScaleFrom(Object object, Vector3 scale, float seconds, Options options) {
    StartChannel(object, LocalScale, scale, Way::From, seconds, std::move(options));
}

void RotateTo(Object object, Vector3 localDegrees, float seconds, Options options) {
    // The angles are blended as plain numbers, not along the shorter way round: from 350 to 10 the
    // turn passes through 180.
    StartChannel(object, LocalAngles, localDegrees, Way::To, seconds, std::move(options));
}

void RotateBy(Object object, Vector3 degrees, float seconds, Options options) {
    if (!object) return;
    const Rotation start = Node::Of(object).Turn;
    Start(object, Property::Turn, seconds, std::move(options), [=](float progress) {
        // Each step goes back to the starting rotation and applies its whole share, so errors do
        // not add up from frame to frame. It also makes full turns possible: 360 degrees at
        // progress 0.5 is a half turn, though the start and end look alike.
        Node::Of(object).Turn = start;
        object.Rotate(degrees * progress);
    });
}

void PunchScale(Object object, Vector3 amount, float seconds) {
    StartWobble(object, Property::ScaleWobble, &Node::Wobbles::Scale, Spring, amount, seconds);
}

void PunchRotation(Object object, Vector3 degrees, float seconds) {
    const auto spring = object && object.Get<Camera>() ? CameraSpring : Spring;
    StartWobble(object, Property::TurnWobble, &Node::Wobbles::Angles, spring, degrees, seconds);
}

void PunchPosition(Object object, Vector3 amount, float seconds) {
    StartWobble(object, Property::PositionWobble, &Node::Wobbles::Position, Spring, amount, seconds);
}

void ShakeScale(Object object, Vector3 amount, float seconds) {
    StartWobble(object, Property::ScaleWobble, &Node::Wobbles::Scale, Jitter, amount, seconds);
}

void Finish(Object object) {
    auto tween = running.begin();
    // The count is taken beforehand, so tweens that completions add to the end of the list are not
    // finished too. Those still waiting out a delay are.
    for (std::size_t left = running.size(); left > 0; --left, ++tween) {
        if (tween->Target == object && tween->IsLive()) Complete(*tween);
    }
}

void Stop(Object object) {
    if (!object) return;
    for (Running& tween : running) tween.Over |= tween.Target == object;
    // A wobble stopped in mid-swing would otherwise leave its offset on the object. Completions do
    // not run here.
    Node::Of(object).Wobble = {};
    Node::Of(object).Moved();
}

bool IsRunning(Object object) {
    return std::ranges::any_of(running, [&](const Running& tween) { return tween.Target == object && tween.IsLive(); });
}

void Update() {
    auto tween = running.begin();
    for (std::size_t left = running.size(); left > 0; --left, ++tween) {
        if (!tween->IsLive()) continue;
        tween->Elapsed += Time::Delta();
        // With a delay of 0.5 and a length of 2 seconds, 1.5 seconds elapsed give 1 played and a
        // progress of 0.5, which OutCubic turns into 0.875. A length of zero completes as soon as
        // the delay is over, before the division is reached.
        const float played = tween->Elapsed - tween->Settings.Delay;
        if (played >= tween->Seconds) {
            Complete(*tween);
        } else if (played > 0) {
            tween->Step(Eased(tween->Settings.Easing, played / tween->Seconds));
        }
    }
    // Removal waits until the walk is over, as a completion may still be using its entry. Tweens
    // whose object has died go here as well, without their completions.
    running.remove_if(std::not_fn(&Running::IsLive));
}

}  // namespace Tween
}  // namespace engine
