#pragma once

#include <string>
#include <vector>

#include "bake/support/Text.h"

namespace bake {

// How far a part is from rest, in the directions of the drawing: y down, angles clockwise.
struct Pose {
    float X = 0, Y = 0, Angle = 0;
    float ScaleX = 1, ScaleY = 1;
    float Alpha = 1;
    float Depth = 0;
    std::string Picture;

    void Add(const Pose& other);
};

// One line of keys, such as "100 x-6 | 180 x22 in | 400". Its times are fractions of the animation's length.
class Track {
public:
    // `length` is what the milliseconds in the text are measured against.
    Track(const std::string& keys, float length);

    bool SetsAlpha() const;

    // The times that sampling must not miss; `instant` is the shortest span that can be shown.
    std::vector<float> KeyTimes(float instant) const;

    // A key that says nothing of opacity has `restAlpha`.
    Pose At(float time, bool loops, float restAlpha) const;

private:
    using Easing = float (*)(float);

    struct Key {
        float Time = 0;
        Pose Value;
        bool HasAlpha = false;
        Easing Approach;
    };

    static Key ParseKey(const std::string& text, float length);

    std::vector<Key> keys_;
};

}  // namespace bake
