#pragma once

#include <string>
#include <string_view>

#include "ui/town/BuildingScreen.h"

namespace QuillonAdventures {

// A building's name, picture and description.
class BuildingInfoView : public BuildingScreen {
public:
    BuildingInfoView() : BuildingScreen(0.65f) {}

    std::string Building;  // a blueprint; set before entering

    void CreateControls() override;
    void EnterView() override;
    bool OnCommand(std::string_view command) override;
};

}  // namespace QuillonAdventures
