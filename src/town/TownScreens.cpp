// The town's screens, and the commands that lead to them.
#include "core/Actor.h"
#include "engine/base/Strings.h"
#include "frontend/ViewSystem.h"
#include "frontend/debug/DebugMenus.h"
#include "town/TownController.h"
#include "town/decorate/ViewDecorate.h"
#include "town/jobs/JobController.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/ViewBindings.h"
#include "ui/framework/views/ViewFadeToBlack.h"
#include "ui/store/PurchaseViews.h"
#include "ui/store/ShopView.h"
#include "ui/store/StorageView.h"
#include "ui/town/BuildingInfoView.h"
#include "ui/town/DungeonDetailsView.h"
#include "ui/town/JobDialogView.h"
#include "ui/town/LevelScreens.h"
#include "ui/town/PickClassAbilityView.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/PlaceBuildingView.h"
#include "ui/town/QuestCompleteView.h"
#include "ui/town/QuestsView.h"
#include "ui/town/SelectItemView.h"
#include "ui/town/TownView.h"
#include "ui/town/ViewPickReward.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {

namespace {

// The entries of a building's menu that name a job: "Command:Job-Farm1".
struct JobScreenRoute {
    // Looked for anywhere in the command, not just at its start.
    std::string_view Marker;
    // The name under which CreateViews adds the screen, which can differ from the marker:
    // "ClassDetail" leads to "ClassDetails".
    std::string_view ViewID;
    // The screen's static string that receives the whole command, job ID included, before the
    // screen is shown.
    std::string* JobCommand;
};

// BuildingMenu::AddTownActions writes these commands from a job's "Screen" value, or "Job" when it
// has none. A new kind of screen needs a row here and a view of that name in CreateViews.
constexpr JobScreenRoute JobScreenRoutes[] = {
    {"Command:ClassDetail", "ClassDetails", &ClassDetailsView::JobCommand},
    {"Command:BuildingDetail", "BuildingDetails", &BuildingDetailsView::JobCommand},
    {"Command:Job", "JobDialog", &JobDialogView::JobCommand},
};

}  // namespace

// Has to run before ConnectInput and Open, which both use Views. Other code finds the screens by
// these names, such as "WorldMap" in Open and "Decorate" in the tap handling, so a renamed view
// must be renamed there too. No number is given to two views.
void TownController::CreateViews() {
    Views = Make<ViewManager>("Town");
    Views->Init();
    ViewSystem::Mode = "Town";
    Views->Add<PlaceBuildingView>("PlaceBuilding", 2);
    Views->Add<QuestCompleteView>("QuestComplete", 27, "Town");
    Views->Add<TownView>("Town", 0);
    Views->Add<WorldmapView>("WorldMap", 5);
    Views->Add<DungeonDetailsView>("DungeonDetails", 6);
    Views->Add<ShopView>("Shop", 7);
    Views->Add<ViewDecorate>("Decorate", 8);
    Views->Add<BuyItemView>("BuyItem", 9);
    Views->Add<BuyConsumableView>("BuyConsumable", 10);
    Views->Add<BuyAbilityView>("BuyAbility", 11);
    Views->Add<ViewTownDebug>("Debug", 22);
    Views->Add<PickClassView>("PickClass", 12);
    Views->Add<PickEquipmentView>("PickEquipment", 14);
    Views->Add<SelectItemView>("SelectItem", 15);
    Views->Add<StorageView>("Storage", 16);
    Views->Add<QuestsView>("Quests", 18);
    Views->Add<ViewFadeToBlack>("FadeToBlack", 19);
    Views->Add<BuildingInfoView>("BuildingInfo", 29);
    Views->Add<JobDialogView>("JobDialog", 23);
    Views->Add<ClassDetailsView>("ClassDetails", 25);
    Views->Add<BuildingDetailsView>("BuildingDetails", 26);
    Views->Add<PickClassAbilityView>("PickClassAbility", 30);
    Views->Add<ViewSystem>("System", 20);
    Views->Add<ViewBindings>("Bindings", 21);
    Views->Add<ViewPickReward>("PickReward", 32);
}

void TownController::OnCommand(std::string_view command) {
    // A command carries no building, so it is taken to mean the one whose menu was opened last, as
    // ClickBuilding noted it.
    const auto hasBuilding = [&] {
        if (!LastMenuActor) Log::Error("No building to go with {}", command);
        return LastMenuActor != nullptr;
    };
    for (const JobScreenRoute& route : JobScreenRoutes) {
        if (!engine::Contains(command, route.Marker)) continue;
        if (!hasBuilding()) return;
        // The job is checked before the screen's command is overwritten, so a rejected command
        // leaves both the screen and its earlier job as they were.
        if (!JobController::Jobs.Contains(CommandOf(command))) return Log::Error("Unknown job in {}", command);
        *route.JobCommand = command;
        return Views->SetView(route.ViewID);
    }
    // Without a building the error is logged and the test fails; the branch below doesn't match
    // this command either, so nothing opens.
    if (command == "Command:Info" && hasBuilding()) {
        Views->GetView<BuildingInfoView>()->Building = LastMenuActor->Blueprint;
        Views->SetView("BuildingInfo");
    } else if (command == "Adventure" || command == "Command-Adventure") {
        StartExpedition();
    }
}

}  // namespace QuillonAdventures
