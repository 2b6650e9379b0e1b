#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;

// A line tied to an actor for a moment.
class Rope final : public engine::Component {
public:
    static void FromPoint(Vector3 start, Actor& end);          // a pale thread, for half a second
    static void FromObject(engine::Object start, Actor& end);  // a hemp rope trailing something thrown, for a second

    Rope(Vector3 start, Actor& end, float life) : start_(start), end_(end), life_(life) {}

    void Awake() override;
    void Update() override;

private:
    engine::Object leader_;
    Vector3 start_;
    Actor& end_;
    float lift_ = 0;
    float life_;
};

// A frog's tongue, stuck to its victim for half a second.
class ToungePart final : public engine::Component {
public:
    // The direction of the lick is "N", "E", "S" or "W".
    static void Lick(Vector3 mouth, Actor& victim, std::string_view direction, Color color);

    ToungePart(Vector3 mouth, Actor& victim) : mouth_(mouth), victim_(victim) {}

    void Update() override;
    void OnDestroy() override { tip_.Destroy(); }

private:
    Vector3 mouth_;
    Actor& victim_;
    engine::Object tip_;
    Vector3 tipOffset_;
    float life_ = 0.5f;
};

}  // namespace QuillonAdventures
