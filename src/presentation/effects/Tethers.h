#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;

// A line tied to an actor for a moment.
class Rope final : public engine::Component {
public:
    static void FromPoint(Vector3 start, Actor& end);          // a pale thread, for half a second
    static void FromObject(engine::Object start, Actor& end);  // a hemp rope trailing something thrown, for a second

    Rope(Vector3 start, Actor& end, float life) : Start_(start), End_(end), Life_(life) {}

    void Update() override;

private:
    engine::Object Leader_;
    Vector3 Start_;
    Actor& End_;
    float Lift_ = 0;
    float Life_;
};

// A frog's tongue, stuck to its victim for half a second.
class ToungePart final : public engine::Component {
public:
    // The direction of the lick is "N", "E", "S" or "W".
    static void Lick(Vector3 mouth, Actor& victim, std::string_view direction, Color color);

    ToungePart(Vector3 mouth, Actor& victim) : Mouth_(mouth), Victim_(victim) {}

    void Update() override;
    void OnDestroy() override { Tip_.Destroy(); }

private:
    Vector3 Mouth_;
    Actor& Victim_;
    engine::Object Tip_;
    Vector3 TipOffset_;
    float Life_ = 0.5f;
};

}  // namespace QuillonAdventures
