#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

class Actor;
class Cell;

// A weapon, drawn pointing up, that flies along a row or column, sticks in its target for a moment and fades.
class Throw final : public engine::Component {
public:
    // Both give the flying object.
    static engine::Object Launch(std::string_view sprite, const Cell& from, Actor& target);
    static engine::Object Launch(std::string_view sprite, const Cell& from, const Cell& target);

    Throw(Vector3 start, Vector3 end, Actor* target) : Start_(start), End_(end), Target_(target) {}

    void Awake() override;
    void Update() override;

private:
    Vector3 Start_;
    Vector3 End_;
    Actor* Target_;
    Vector3 Butt_;
    float Age_ = 0;
};

}  // namespace QuillonAdventures
