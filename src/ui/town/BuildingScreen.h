#pragma once

#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class BorderControl;

// Base of the dialogs about one building: a plate with its picture and five lines of text. Any stray tap closes it.
class BuildingScreen : public View {
public:
    const float ScreenPercentage;  // of a 4:3 screen: a wider one shows more of the town, not a barer plate

    bool OnTap(Vector2 position) override;

protected:
    explicit BuildingScreen(float screenPercentage) : ScreenPercentage(screenPercentage) {}

    static constexpr float PlateMargin = 40;

    BorderControl& AddBuildingPlate();
    ViewControl& Plate() const { return (*this)["DialogBackground"]; }
    void ShowBuilding(std::string_view blueprint, std::string_view title, std::string_view subtitle,
                      std::string_view description);

    // Logs why the screen cannot be shown, and goes back to the town once the switch to it is over.
    void GiveUp(std::string_view reason);

    float pictureZoom_ = 1;
};

}  // namespace QuillonAdventures
