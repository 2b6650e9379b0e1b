#pragma once

#include <utility>
#include <vector>

#include "presentation/Skeleton.h"

namespace QuillonAdventures {

// One of a cell's sprites in its wall skeleton. Destroying it hands the sprite back to be painted again on the next
// level: the map returns all of a level's together, so that the tiles root mends its list of children once.
class TileBone final : public Bone {
public:
    TileBone(engine::Object sprite, bool visible, std::vector<engine::Object>& handedBack)
        : Bone(sprite, visible, nullptr), handedBack_(&handedBack) {}

    void Destroy() override { handedBack_->push_back(std::exchange(BoneObject, {})); }

private:
    std::vector<engine::Object>* handedBack_;
};

}  // namespace QuillonAdventures
