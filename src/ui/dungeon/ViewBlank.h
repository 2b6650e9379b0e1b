#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// No controls at all: current while the player may only watch.
class ViewBlank : public View {
public:
    // Becomes current, and slowly blacks out the screen.
    void FadeToBlack();
};

}  // namespace QuillonAdventures
