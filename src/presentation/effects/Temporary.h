#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

// Lets its object drift, and destroys it when its time is up.
class Temporary final : public engine::Component {
public:
    float Duration;  // seconds left
    Vector3 Delta;   // units a second

    explicit Temporary(float duration, Vector3 delta = {}) : Duration(duration), Delta(delta) {}

    // A dead handle is ignored.
    static void Add(engine::Object object, float duration, Vector3 delta = {});

    void Update() override;
};

namespace FloatText {

// Lets a text rise for two seconds and removes it.
void Add(engine::Object text);

}  // namespace FloatText

}  // namespace QuillonAdventures
