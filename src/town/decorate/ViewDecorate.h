#pragma once

#include <string>
#include <vector>

#include "town/decorate/DecorationCatalogue.h"
#include "town/decorate/PlacementGhost.h"
#include "town/decorate/WorldCursor.h"
#include "ui/framework/View.h"

namespace QuillonAdventures {

class Actor;
class TownCell;

// Decoration mode: paint the ground, put things down from a catalogue, and move, level or delete what stands. All free.
class ViewDecorate : public View {
public:
    std::string Tab = "Move";  // "Move" (the decorations), "Road" or "Build"
    std::vector<DecorationEntry> DecorationList;
    int Selected = 0;

    // Null closes the menus.
    void ClickBuilding(Actor* building);
    void ClickTile(int x, int y);

    void CreateControls() override;
    void EnterView() override;
    void LeaveView() override;
    void Update() override;
    bool LateUpdate() override;
    bool Pan(std::string_view direction) override;
    bool OnUINavigate(std::string_view direction) override;
    bool OnCommand(std::string_view command) override;

private:
    static constexpr float CursorSpeed = 256;

    void CreateSidebar();
    void CreatePicker();
    void Populate();
    void StepTab(int step);
    void Scroll(int step);
    void UpdateDecoration();

    void PaintGround(TownCell& cell, char tile);
    void PlaceNew(const TownCell& cell, const DecorationEntry& entry);
    void BeginPlacing(Actor& building, bool moving);
    bool OnBuildingCommand(std::string_view command);

    TownCell& CellUnderCursor() const;
    void UpdateCursor();
    void ClickCursor();
    void UpdateGhost();

    WorldCursor cursor_{CursorSpeed};
    PlacementGhost ghost_;
};

}  // namespace QuillonAdventures
