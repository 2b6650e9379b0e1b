#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Gestures.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ItemCardControl;

// A drum of the owned items of one type. The card in front is the choice, which is saved at every turn.
class ItemWheelControl : public ViewControl {
public:
    static constexpr float Radius = 300;

    ItemWheelControl(ViewControlAnchor anchor, Vector3 offset, int gridY, float scale);

    std::string TypeFilter;
    std::string ClassFilter;
    int GY;  // its column in the view's navigation grid
    float Scale;
    float Rotation = 0;  // degrees
    float TargetRotation = 0;
    std::vector<ItemCardControl*> Cards;

    int SelectedItem() const { return selectedItem_; }
    void SetSelectedItem(int index);

    void SetFilters(std::string_view type, std::string_view heroClass);
    void UpdateGrid() const;
    void OnSwipe(std::string_view command, engine::SwipeDirection direction);

    bool OnCommand(std::string_view command) override;
    void Update() override;

private:
    float Increment() const { return 360.0f / Cards.size(); }
    float Lift() const { return 144 * (Scale - 1); }
    std::string SaveKey() const;
    void AddFittings();
    void Turn(int cards);
    void PositionCards();

    int selectedItem_ = 0;
};

}  // namespace QuillonAdventures
