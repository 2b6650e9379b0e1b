#pragma once

#include <string>
#include <vector>

#include "core/IPart.h"

namespace QuillonAdventures {

// A present found in a dungeon at Yuletide. It unlocks one of eight sets of decorations.
class YulePresent : public IPart {
public:
    static constexpr int SetCount = 8;

    // The sets, each a comma list of blueprints: all of them, or those still to be found.
    static std::vector<std::string> BuildPresentList(bool bAll);
    // How many sets have a piece standing in the town.
    static int PresentsBuilt();

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
};

}  // namespace QuillonAdventures
