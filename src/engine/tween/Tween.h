#pragma once

#include "engine/base/Action.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutQuart, OutCubic, OutExpo, InOutSine, OutBack, OutBounce };

float Eased(Ease ease, float t);

// Changes an object over time. "To" goes from the present value to the one given; "From" jumps to the one given and
// comes back. A new tween replaces a running one of the same property. Tweens end with their object, and one
// asked of a dead handle does nothing.
namespace Tween {

struct Options {
    Ease Easing = Ease::OutCubic;
    float Delay = 0;
    Action OnComplete;
};

// These reach the object's children too.
void FadeTo(Object object, float alpha, float seconds, Options options = {Ease::Linear});
void FadeFrom(Object object, float alpha, float seconds, Options options = {Ease::Linear});
void ColorTo(Object object, Color color, float seconds, Options options = {Ease::Linear});
void ColorFrom(Object object, Color color, float seconds, Options options = {Ease::Linear});

void MoveTo(Object object, Vector3 worldPosition, float seconds, Options options = {});
void MoveBy(Object object, Vector3 worldOffset, float seconds, Options options = {});

void ScaleTo(Object object, Vector3 scale, float seconds, Options options = {});
void ScaleFrom(Object object, Vector3 scale, float seconds, Options options = {});

void RotateTo(Object object, Vector3 localDegrees, float seconds, Options options = {});
void RotateBy(Object object, Vector3 degrees, float seconds, Options options = {});  // a full turn is 360

// A wobble that dies away. It is laid over the transform and never changes it, so it cannot drift.
void PunchScale(Object object, Vector3 amount, float seconds);
void PunchRotation(Object object, Vector3 degrees, float seconds);  // far gentler on a camera
void PunchPosition(Object object, Vector3 amount, float seconds);
void ShakeScale(Object object, Vector3 amount, float seconds);

void Finish(Object object);  // jumps its tweens to their ends and runs their completions
void Stop(Object object);    // leaves the object as it stands
bool IsRunning(Object object);

// For the engine.
void Update();

}  // namespace Tween
}  // namespace engine
