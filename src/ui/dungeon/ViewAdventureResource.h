#pragma once

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A resource's icon and the player's stock of it, for the top bar.
class ViewAdventureResource : public ViewControl {
public:
    ViewAdventureResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset, bool background);
};

}  // namespace QuillonAdventures
