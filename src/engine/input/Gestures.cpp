/*
 * Turns raw finger and wheel input into gestures for registered listeners. The input functions
 * queue steps, and Dispatch runs them in order; the steps update the list of touches and reach
 * listeners through Send. A touch lives from Press to Lift or Cancel, and its flags decide what it
 * may still become: a drag rules out a tap, and a second finger rules out drag, tap and swipe.
 */
#include "engine/input/Gestures.h"

#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/OverlayPass.h"
#include "engine/scene/Scene.h"

namespace engine::Gestures {
namespace {

constexpr float DragThreshold = 14;
constexpr float ShortestSwipe = 40;
constexpr float SlowestSwipe = 150;  // units a second

struct Touch {
    int Finger;
    Vector2 Start, Position;
    double StartTime;
    bool Dragging = false;
    bool MayTap = true;
    // Set once a second finger joins and not cleared, so the finger left over after a pinch starts
    // no drag, swipe or tap.
    bool Pinched = false;
};

struct Recogniser {
    std::vector<GestureListener*> Listeners;
    std::vector<Touch> Touches;
    std::vector<Action> Pending;  // raw input waits here, so that listeners see the whole frame's state
};
SceneLocal<Recogniser> recogniser;

template <class... Parameters, class... Arguments>
void Send(void (GestureListener::*hook)(Parameters...), Arguments... arguments) {
    // The loop walks a copy, because a hook that calls Listen or Unlisten changes the list itself;
    // such a change counts from the next Send.
    for (GestureListener* listener : std::vector(recogniser->Listeners)) {
        Guarded("In a gesture: ", [&] { (listener->*hook)(arguments...); });
    }
}

Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(recogniser->Touches, finger, &Touch::Finger);
    return found == recogniser->Touches.end() ? nullptr : &*found;
}

void EndDrag(Touch& touch) {
    // The flag is cleared before the hook runs, so a drag ends only once, whichever of Press, Lift
    // or Cancel ends it.
    if (std::exchange(touch.Dragging, false)) Send(&GestureListener::OnGestureDragEnd, touch.Position);
}

void Press(int finger, Vector2 position) {
    // A touch that the overlay claims is not recorded, so its later moves and its lift find no
    // touch and are dropped too.
    if (FindTouch(finger) || OverlayPass::Claims(position)) return;
    std::vector<Touch>& touches = recogniser->Touches;
    touches.push_back({finger, position, position, Time::Real()});
    if (touches.size() > 1) {
        for (Touch& touch : touches) {
            touch.Pinched = true;
            EndDrag(touch);
        }
    }
    // Listeners get the touch's place in the list, not the value of `finger`.
    Send(&GestureListener::OnGestureFingerDown, static_cast<int>(touches.size()) - 1, position);
}

void Slide(int finger, Vector2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch) return;
    const Vector2 before = std::exchange(touch->Position, position);
    const std::vector<Touch>& touches = recogniser->Touches;
    // With exactly two touches, a gap that grows from 100 to 130 units sends a delta of 30.
    if (touches.size() == 2) {
        const Vector2 other = touches[touch == &touches[0] ? 1 : 0].Position;
        Send(&GestureListener::OnGesturePinchMove, position, other,
             glm::distance(position, other) - glm::distance(before, other));
    }
    if (touch->Pinched) return;
    if (touch->Dragging) return Send(&GestureListener::OnGestureDragMove, position, position - before);
    if (glm::distance(position, touch->Start) < DragThreshold) return;
    touch->Dragging = true;
    touch->MayTap = false;
    Send(&GestureListener::OnGestureDragBegin, position, touch->Start);
    // The first move covers the whole way from the start, so the deltas add up: 10 units sends
    // nothing, then 20 units sends the begin and a move by 20.
    Send(&GestureListener::OnGestureDragMove, position, position - touch->Start);
}

void RecogniseSwipe(const Touch& touch, float seconds) {
    using enum SwipeDirection;
    const Vector2 way = touch.Position - touch.Start;
    const float velocity = glm::length(way) / std::max(seconds, 0.01f);
    // Both limits must be met: 60 units in 0.3 seconds is 200 a second and passes, but in 0.5
    // seconds it is 120 and does not.
    if (glm::length(way) < ShortestSwipe || velocity < SlowestSwipe) return;
    const SwipeDirection direction =
        std::abs(way.x) > std::abs(way.y) ? (way.x > 0 ? Right : Left) : (way.y > 0 ? Up : Down);
    Send(&GestureListener::OnGestureSwipe, touch.Start, direction, velocity);
}

void Lift(int finger, Vector2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch) return;
    // A lift at a new place counts as a move first, so a drag can still begin here and rule out
    // the tap.
    if (position != touch->Position) Slide(finger, position);
    const auto seconds = static_cast<float>(Time::Real() - touch->StartTime);
    Send(&GestureListener::OnGestureFingerUp, static_cast<int>(touch - recogniser->Touches.data()), position, seconds);
    EndDrag(*touch);
    if (!touch->Pinched) RecogniseSwipe(*touch, seconds);
    if (!touch->Pinched && touch->MayTap) Send(&GestureListener::OnGestureTap, position);
    // Removed last, as `touch` points into this list and the hooks above still need its place
    // there.
    std::erase_if(recogniser->Touches, [finger](const Touch& other) { return other.Finger == finger; });
}

}  // namespace

void Listen(GestureListener& listener) {
    // A listener that is added again moves to the end of the list instead of being called twice.
    Unlisten(listener);
    recogniser->Listeners.push_back(&listener);
}

void Unlisten(GestureListener& listener) { std::erase(recogniser->Listeners, &listener); }

void DropNextTap() {
    // A press still waiting in Pending has no touch here yet, and keeps its tap.
    for (Touch& touch : recogniser->Touches) touch.MayTap = false;
}

void FingerDown(int finger, Vector2 position) {
    recogniser->Pending.push_back([=] { Press(finger, position); });
}

void FingerMove(int finger, Vector2 position) {
    recogniser->Pending.push_back([=] { Slide(finger, position); });
}

void FingerUp(int finger, Vector2 position) {
    recogniser->Pending.push_back([=] { Lift(finger, position); });
}

void Wheel(Vector2 position, float notches) {
    if (OverlayPass::Claims(position)) return;
    recogniser->Pending.push_back(
        [=] { Send(&GestureListener::OnGesturePinchMove, position, position, notches * PinchPerNotch); });
}

void Cancel() {
    // Queued like the rest, so input that came earlier is still played first. Touches then vanish
    // with at most a drag end: no finger up, swipe or tap.
    recogniser->Pending.push_back([] {
        for (Touch& touch : std::exchange(recogniser->Touches, {})) EndDrag(touch);
    });
}

void Dispatch() {
    // The queue is emptied before its steps run, so what a step adds waits for the next Dispatch.
    for (const Action& step : std::exchange(recogniser->Pending, {})) step();
}

}  // namespace engine::Gestures
