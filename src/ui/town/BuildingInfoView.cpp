/*
 * Recasts the shared building plate as one centred column, fills it from the blueprint named in
 * Building when the view is entered, and goes back to the town on the Back command.
 */
#include "ui/town/BuildingInfoView.h"

#include "core/blueprints/ActorFactory.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

// With no job to show, the picture takes the middle of the plate.
void BuildingInfoView::CreateControls() {
    ViewControl& plate = AddBuildingPlate();
    const auto centre = [&](std::string_view id, float y) {
        plate[id].Anchor = MidCenter;
        plate[id].Offset = {0, y, -2};
    };
    centre("JobText", 198);
    centre("BuildingBackground", 40);
    centre("Garland", -112);
    centre("JobText4", -176);
    plate.Child<ViewLabel>("JobText4").Font().Align = engine::TextAlign::Center;
    // ShowBuilding scales both the frame and the picture by this, so it must be set before the
    // view is entered.
    pictureZoom_ = 1.55f;
}

void BuildingInfoView::EnterView() {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(Building);
    // The tag is read through the pointer below, so an unknown name leaves here.
    if (!blueprint) return GiveUp("no building is chosen");
    ShowBuilding(Building, Building, "", blueprint->GetTag("BuildingDescription"));
    InternalLayout();
}

bool BuildingInfoView::OnCommand(std::string_view command) {
    if (command != "Back") return false;
    Manager->SetView("Town");
    return true;
}

}  // namespace QuillonAdventures
