#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/IPart.h"

namespace QuillonAdventures {

// A present found in a dungeon at Yuletide. It unlocks one of eight sets of decorations.
class YulePresent : public IPart {
public:
    static constexpr int SetCount = 8;

    // The sets, each a comma list of blueprints: all of them, or those still to be found.
    static std::vector<std::string> BuildPresentList(bool bAll);
    // Lists one set, unless only the unfound are wanted and a piece of it is unlocked.
    static void AddPresent(std::string_view buildings, std::vector<std::string>& presents, bool bAll);
    // How many sets have a piece standing in the town.
    static int PresentsBuilt();

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
};

}  // namespace QuillonAdventures
