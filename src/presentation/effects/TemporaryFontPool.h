#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;

// Keeps a pooled text over an actor, and hands it back when its time is up.
class FontPoolTemporary final : public engine::Component {
public:
    Actor* A = nullptr;
    Vector3 Offset;
    float Life = 0;

    void Update() override;
};

namespace TemporaryFontPool {

// An opaque small text with a FontPoolTemporary. The handle goes dead after `lifespan` seconds.
engine::Object GetSmallFont(float lifespan);

}  // namespace TemporaryFontPool
}  // namespace QuillonAdventures
