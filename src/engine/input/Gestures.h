#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class SwipeDirection { Right, Left, Up, Down };

// Receives touch gestures at the start of each frame. The left mouse button is a finger and the wheel a pinch.
// Positions are in Screen units from the bottom left.
class GestureListener {
public:
    virtual void OnGestureFingerDown(int /*finger*/, Vector2 /*position*/) {}
    virtual void OnGestureFingerUp(int /*finger*/, Vector2 /*position*/, float /*secondsHeld*/) {}
    virtual void OnGestureTap(Vector2 /*position*/) {}
    virtual void OnGestureDragBegin(Vector2 /*position*/, Vector2 /*start*/) {}
    virtual void OnGestureDragMove(Vector2 /*position*/, Vector2 /*delta*/) {}
    virtual void OnGestureDragEnd(Vector2 /*position*/) {}
    // `delta` is how much the gap between the fingers grew; a wheel notch counts as Gestures::PinchPerNotch.
    virtual void OnGesturePinchMove(Vector2 /*first*/, Vector2 /*second*/, float /*delta*/) {}
    virtual void OnGestureSwipe(Vector2 /*start*/, SwipeDirection /*direction*/, float /*velocity*/) {}

protected:
    ~GestureListener() = default;
};

namespace Gestures {

constexpr float PinchPerNotch = 32;

// Listeners are forgotten when the scene ends.
void Listen(GestureListener& listener);
void Unlisten(GestureListener& listener);

// The touch now under way will not end in a tap. Later touches are not affected.
void DropNextTap();

// For Input.
void FingerDown(int finger, Vector2 position);
void FingerMove(int finger, Vector2 position);
void FingerUp(int finger, Vector2 position);
void Wheel(Vector2 position, float notches);
void Cancel();
void Dispatch();

}  // namespace Gestures
}  // namespace engine
