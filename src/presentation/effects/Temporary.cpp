/*
 * Counts an object's seconds down each frame and drifts it by its speed, until the count drops
 * below zero and the object is destroyed.
 */
#include "presentation/effects/Temporary.h"

#include "engine/base/Time.h"

namespace QuillonAdventures {

void Temporary::Add(engine::Object object, float duration, Vector3 delta) {
    if (object) object.Add<Temporary>(duration, delta);
}

void Temporary::Update() {
    const float seconds = engine::Time::Delta();
    Duration -= seconds;
    if (Duration < 0) return Owner().Destroy();
    if (Delta != Vector3{}) Owner().Move(Delta * seconds);
}

// The text climbs about 70 units in all, at 35 a second.
void FloatText::Add(engine::Object text) { Temporary::Add(text, 2, {0, 35, 0}); }

}  // namespace QuillonAdventures
