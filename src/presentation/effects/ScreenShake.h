#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

// Jitters its object less and less, and leaves it exactly where it was.
class ScreenShake final : public engine::Component {
public:
    // Does nothing when the player has turned shaking off. The falloff is in units a second.
    static void Shake(engine::Object object, float amount, float falloff);

    void Update() override;

private:
    float strength_ = 0;
    float falloff_ = 1;
    Vector3 displacement_;
};

}  // namespace QuillonAdventures
