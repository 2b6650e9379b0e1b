#include "presentation/effects/ScreenShake.h"

#include "core/Rules.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace QuillonAdventures {

void ScreenShake::Shake(engine::Object object, float amount, float falloff) {
    if (Rules::GetGamestateInt("EnableShake", 1) == 0) return;
    auto& shake = object.GetOrAdd<ScreenShake>();
    shake.Strength_ = amount;
    shake.Falloff_ = falloff;
}

void ScreenShake::Update() {
    Owner().Move(-Displacement_);
    if (Strength_ <= 0) return Remove();

    Displacement_ = {Vector2(engine::RandomInsideUnitSphere()) * Strength_, 0};
    Owner().Move(Displacement_);
    Strength_ -= engine::Time::Delta() * Falloff_;
}

}  // namespace QuillonAdventures
