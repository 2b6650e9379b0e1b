#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class DungeonControl;

// The map on which a dungeon is chosen. Every visit to the town opens on it.
class WorldmapView : public View {
public:
    // Where the shop and the other side screens return to: "Town" or "WorldMap".
    static inline std::string BackTo = "WorldMap";

    // For the two home screens: makes `home` the place to return to, and opens the side screen that the command names.
    static bool OpenSideScreen(ViewManager& views, std::string_view home, std::string_view command);

    void CreateControls() override;
    void EnterView() override;  // may also be called to refresh the quest missives
    void AfterEnterView() override;
    void Update() override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;

private:
    std::vector<DungeonControl*> NodesInCatalogueOrder() const;
    bool SelectDungeon(const std::string& id);
};

}  // namespace QuillonAdventures
