#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Bone;

// The last journey of a body cut loose from its actor: it spins, shrinks and fades.
class Murderboat final : public engine::Component {
public:
    enum class Style { Flung, Doorway };

    Murderboat(Bone& body, Style style, float life);

    void Start() override;
    void Update() override;

private:
    void Finish();

    Bone& body_;
    const Style style_;
    const float initialLife_;
    float life_;
    Vector3 velocity_;
    float spin_ = 0;  // degrees a second
    Vector3 initialScale_;
};

}  // namespace QuillonAdventures
