/*
 * Moves an object to a new random offset each frame, taking back the last one first so that
 * offsets never add up, until the strength has sunk to zero and the component removes itself.
 */
#include "presentation/effects/ScreenShake.h"

#include "core/Rules.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace QuillonAdventures {

void ScreenShake::Shake(engine::Object object, float amount, float falloff) {
    if (Rules::GetGamestateInt("EnableShake", 1) == 0) return;
    // Shaking again replaces the strength but keeps the displacement that is still to be undone.
    auto& shake = object.GetOrAdd<ScreenShake>();
    shake.strength_ = amount;
    shake.falloff_ = falloff;
}

void ScreenShake::Update() {
    Owner().Move(-displacement_);
    if (strength_ <= 0) return Remove();

    displacement_ = {Vector2(engine::RandomInsideUnitSphere()) * strength_, 0};
    Owner().Move(displacement_);
    strength_ -= engine::Time::Delta() * falloff_;
}

}  // namespace QuillonAdventures
