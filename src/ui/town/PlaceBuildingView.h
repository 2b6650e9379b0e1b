#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class Actor;
class TownCell;

// Puts a building down: its ghost follows the finger over green and red tiles until the tick or the cross is pressed.
class PlaceBuildingView : public View {
public:
    // Set both before entering. The building must already stand in a cell.
    Actor* BuildingToPlace = nullptr;
    bool Moving = false;  // otherwise it is new, and cancelling throws it away

    TownCell* BuildingToPlaceLocation = nullptr;
    TownCell* OriginalLocation = nullptr;
    bool bPlaceOK = false;

    void CreateControls() override;
    void EnterView() override;
    void LeaveView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
    bool OnUINavigate(std::string_view direction) override;
    bool OnFinalFingerDown(int finger, Vector2 position) override;
    bool OnDragBegin(Vector2 position) override;
    bool OnDragMove(Vector2 position, Vector2 delta) override;
    bool OnDragEnd(Vector2 position) override;

private:
    std::vector<TownCell*> Footprint() const;
    void MoveGhost(TownCell& cell, Vector3 position);
    void HighlightCells();
    void KeepTiles(std::size_t count);
    void PutDown(TownCell& cell);

    std::vector<TownCell*> startingCells_;  // free to the building that stands on them
    std::vector<engine::Object> highlights_;
    bool draggingBuilding_ = false;
};

}  // namespace QuillonAdventures
