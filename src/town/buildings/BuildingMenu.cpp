/*
 * Puts together and opens the pie menu of a building. Open sends the building an event with an
 * empty list, and whoever answers adds entries; an empty list means no menu. AddTownActions
 * supplies the entries for information and jobs, AddDecorateActions those for moving, changing and
 * deleting. Each entry carries its command as text, and the town's commands come back through
 * TownController::OnCommand.
 */
#include "town/buildings/BuildingMenu.h"

#include <array>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "heroes/ClassManager.h"
#include "presentation/Skeleton.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/BuildingParts.h"
#include "town/jobs/JobController.h"

namespace QuillonAdventures::BuildingMenu {

namespace {

// Whatever is free on the town screen, so that a controller can reach each entry.
constexpr std::array TownInputs{"Select Melee", "Ability 3", "Ability 4", "Level Up", "Use Item"};

// The menu hangs below the building's foot, but never over the edge of the screen.
Vector3 MenuPosition(const Actor& building, int itemCount) {
    constexpr float Margin = 28;
    constexpr float PhoneScale = 1.7f;
    const engine::Camera& camera = TownController::MainCamera();
    const Rect last = PieMenuManager::ButtonArea(itemCount - 1, itemCount);
    // The last button marks how far the menu reaches. If its area ends at (200, 150), the reach is
    // (228, 178), or (368, 283) on a phone, where the menu is larger.
    const Vector2 reach = last.Max() * (Rules::IsSmallFormFactor() ? PhoneScale : 1) + Margin;
    const Vector2 highest{engine::Screen::Width() - reach.x, engine::Screen::Height() - Margin};
    // Clamped on the screen and then turned back into world units, as the menu stands in the
    // world. With a reach of 228 on a screen 1000 wide, x stays between 228 and 772.
    return camera.ScreenToWorld(glm::clamp(camera.WorldToScreen(building.WorldPosition()), reach, highest));
}

// On an object of its own, which can be placed without moving the building.
PieMenu& MenuOf(Actor& building) {
    // Made at the first opening and kept for later ones. The holder is a child of the building's
    // object.
    if (!building.Menu) {
        const engine::Object holder = engine::Object::Create("PieMenu");
        holder.SetParent(building.GO);
        building.Menu = &holder.Add<PieMenu>();
        building.Menu->Sprite = building.GetSkeleton().BodyObject().Get<engine::Sprite>();
    }
    return *building.Menu;
}

bool HasLevelsLeft(const Actor& building) {
    // At the highest level this is false: level 3 of 3 has nothing left, 2 of 3 has.
    return BuildingManager::GetBuildingLevel(building.Blueprint) <
           BuildingManager::GetBuildingMaxLevel(building.Blueprint);
}

// A job that raises a level is offered only while there is a level to gain, or while it still has to be collected.
bool IsOffered(const JobDefinition& job, const Actor& building) {
    if (JobController::IsJobRunning(job.Get("ID"), building.ID)) return true;
    // These jobs raise the level of a class and not of the building, so the class's own limit
    // applies. A building without a class isn't offered them.
    if (job.Get("Screen") == "ClassDetail") {
        const auto* home = building.GetPart<ClassBuilding>();
        return home && ClassManager::GetClassLevel(home->Class) < ClassManager::TopLevel;
    }
    // Jobs whose handler doesn't start with "Upgrade" pass without a look at the level.
    return !job.Get("Handler").starts_with("Upgrade") || HasLevelsLeft(building);
}

}  // namespace

bool Open(Actor& building, std::string_view request) {
    // A menu already showing is left alone, and false tells ClickBuilding that none was opened.
    if (building.Menu && building.Menu->bActive()) return false;
    std::vector<RadialAction> actions;
    // The entries must be in the list when this returns, since the next line already judges it.
    building.FireEvent(request, "List", &actions);
    if (actions.empty()) return false;
    PieMenu& menu = MenuOf(building);
    menu.SetItems(actions);
    // The number of entries decides how far the menu reaches, so it is placed after they are
    // known.
    menu.Owner().SetPosition(MenuPosition(building, static_cast<int>(actions.size())));
    PieMenuManager::Instance().Show(&menu);
    return true;
}

void AddTownActions(const Actor& building, std::vector<RadialAction>& actions) {
    const auto add = [&actions](std::string icon, std::string command) {
        // Inputs go by position: the information entry gets the first and the next four jobs the
        // others. From the sixth entry on there is none, and the entry has to be tapped.
        const char* input = actions.size() < TownInputs.size() ? TownInputs[actions.size()] : "";
        actions.push_back({std::move(icon), std::move(command), input});
    };
    add("Skins/building_info", "Command:Info");
    for (const auto& [name, job] : building.GetBlueprint().Properties) {
        const std::string id = job.Get("ID");
        // Properties holds more than jobs, hence the test of the name. Jobs missing from the
        // catalogue are left out, as OnCommand would refuse them.
        if (!name.starts_with("Job") || !JobController::Jobs.Contains(id) || !IsOffered(job, building)) continue;
        // A job "Farm1" without a "Screen" becomes "Command:Job-Farm1", the form that
        // JobScreenRoutes looks for.
        add("Skins/" + job.Get("Icon"), fmt::format("Command:{}-{}", job.Get("Screen", "Job"), id));
    }
}

void AddDecorateActions(const Actor& building, std::vector<RadialAction>& actions) {
    const std::string& id = building.ID;
    // These commands name one building by its ID, and the inputs are fixed for each action, so
    // they stay the same when an entry between them is missing.
    actions.push_back({"Skins/icon_move", "Command:MoveBuilding=" + id, "Decorate Move"});
    if (HasLevelsLeft(building)) {
        actions.push_back({"Skins/icon_level_up", "Command:UpgradeBuilding=" + id, "Decorate Upgrade"});
    }
    // Level 1 is the lowest, so lowering is offered from level 2. A building with a single level
    // gets neither this nor the upgrade.
    if (BuildingManager::GetBuildingLevel(building.Blueprint) > 1) {
        actions.push_back({"Skins/icon_level_down", "Command:DowngradeBuilding=" + id, "Decorate Downgrade"});
    }
    if (!building.HasTag("NoDelete")) {
        actions.push_back({"Skins/icon_delete", "Command:DeleteBuilding=" + id, "Decorate Delete"});
    }
}

}  // namespace QuillonAdventures::BuildingMenu
