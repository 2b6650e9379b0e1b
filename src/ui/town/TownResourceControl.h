#pragma once

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// The player's gold, on a plate that reaches in from the right edge.
class TownResourceControl : public ViewControl {
public:
    using ViewControl::ViewControl;

    void Create() override;
};

}  // namespace QuillonAdventures
