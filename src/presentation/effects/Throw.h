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

    Throw(Vector3 start, Vector3 end, Actor* target) : start_(start), end_(end), target_(target) {}

    void Awake() override;
    void Update() override;

private:
    Vector3 start_;
    Vector3 end_;
    Actor* target_;
    Vector3 butt_;
    float age_ = 0;
};

}  // namespace QuillonAdventures
