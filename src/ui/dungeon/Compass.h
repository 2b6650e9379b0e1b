#pragma once

#include <string>

namespace QuillonAdventures {

class View;

// The ring of four arrows around a centre button, in a bottom corner of the screen.
struct Compass {
    std::string CentreCommand;
    std::string ArrowCommand;  // is followed by "N", "S", "E" or "W"
    float Scale = 1.25f;
    float CentreScale = 1.25f;
    bool OnLeft = false;     // in the bottom-left corner, though still anchored at the right
    bool OffScreen = false;  // keys still ask whether its controls are hidden
    bool Glows = false;

    // Adds "MoveNW" and the other quarters of the ring, "Wait", "ArrowN1" and so on, and "ArrowN1Glow" and so on.
    void AddTo(View& view) const;
};

}  // namespace QuillonAdventures
