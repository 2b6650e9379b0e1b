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

    Bone& Body_;
    const Style Style_;
    const float InitialLife_;
    float Life_;
    Vector3 Velocity_;
    float Spin_ = 0;  // degrees a second
    Vector3 InitialScale_;
};

}  // namespace QuillonAdventures
