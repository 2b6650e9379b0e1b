#include "ui/town/BuildingInfoView.h"

#include "core/blueprints/ActorFactory.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void BuildingInfoView::CreateControls() { AddBuildingPlate(Small); }

void BuildingInfoView::EnterView() {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(Building);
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
