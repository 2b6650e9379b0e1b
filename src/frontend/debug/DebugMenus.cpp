/*
 * Builds two pages of test buttons, one for the town and one for the dungeon, and acts on the
 * commands they send. The town page is driven by one table: CreateControls turns each row into a
 * button that carries the row's command, and OnCommand finds the row again by that command, runs
 * its function and shows the returned text in a dialog unless it is empty. The dungeon page names
 * its buttons one by one and answers them in an if chain. Its compass button steps a stored
 * setting, which ViewLayout reads back to caption the button.
 */
#include "frontend/debug/DebugMenus.h"

#include <array>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/LootTables.h"
#include "engine/storage/Settings.h"
#include "frontend/debug/DebugConsole.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingParts.h"
#include "town/map/TownMap.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

// Each cheat gives the message that reports it, or none.

std::string WinOnEasy(const std::vector<std::string>& classes, std::string_view report) {
    // Handed to NextTutorialStage as a stage far above the last one that the staged rebuild uses,
    // 67.
    constexpr int StoryFinished = 9999;
    Rules::SetGamestateInt("Ick1", 1);
    Rules::SetGamestateInt("Goat1", 1);
    for (const std::string& heroClass : classes) {
        for (const std::string_view land : {"Woods", "Swamp", "Hills"}) {
            // The keys run from Woods1_Easy to Hills3_Easy, so each class in the list is given
            // nine wins: Farmer alone makes nine calls, five classes make forty-five.
            for (int n = 1; n <= 3; ++n) Rules::SetWonDungeon(fmt::format("{}{}_Easy", land, n), heroClass, false);
        }
    }
    TownController::NextTutorialStage(StoryFinished);
    return std::string(report);
}

std::string ToggleConsole() {
    DebugConsole::SetOpen(!DebugConsole::IsOpen());
    // An empty report keeps OnCommand from opening a dialog, which would otherwise cover the
    // console that was just opened.
    return {};
}

std::string AddManyResources() {
    Rules::AddResource("Gold", 100000);
    Rules::AddResource("Jewel", 10000);
    return "Added a bunch of resource!";
}

std::string ZeroResources() {
    for (const std::string& resource : Rules::Resources) Rules::SetResource(resource, 0);
    return "Resources Zeroed!";
}

std::string AddManyItems() {
    using namespace LootTables;
    Rules::AddItem("Accessory_Useless");
    for (const Table* table :
         {&ArmorLootTable1, &ArmorLootTable2, &ArmorLootTable3, &WeaponLootTable1, &WeaponLootTable2, &WeaponLootTable3,
          &AccessoryLootTable1, &AccessoryLootTable2, &AccessoryLootTable3}) {
        // Adds one item for each entry of the table, so an item that stands in several tables is
        // added once for each.
        for (const std::string& item : *table) Rules::AddItem(item);
    }
    return "Added a bunch of items!";
}

std::string ForgetItems() {
    // The inventory is kept as one string in the game state, so storing an empty one drops the
    // whole list at once.
    Rules::SetGamestateString("ItemInventory", "");
    Rules::FlushPrefs();
    return {};
}

std::string UnlockClasses() {
    for (const auto& [classID, heroClass] : ClassManager::Class) {
        ClassManager::UnlockClass(classID);
        for (const auto& [id, ability] : heroClass.Abilities) {
            // Only abilities without a parent get their flag here; one that names a parent is left
            // as it was.
            if (ability.Parent.empty()) Rules::SetGamestateInt(ability.ID, 1);
        }
    }
    return "All Classes and Powers unlocked!";
}

std::string LockWonAbilities() {
    for (const auto& [id, ability] : ClassManager::AbilityByID) {
        // An ability that names a dungeon is unset; those with no dungeon are kept, and so are the
        // classes themselves.
        if (!ability.Dungeon.empty()) ClassManager::UnsetAbility(id);
    }
    return {};
}

std::string AdvanceNode() {
    // The node is advanced before the list is fetched, so the report shows the nodes as they stand
    // afterwards.
    Rules::AdvanceSoonestNode();
    const auto nodes = Rules::GetResourceNodes();
    std::string report = fmt::format("Soonest Resource Node Advanced!\nTotal Nodes:{}", nodes.size());
    for (const auto& node : nodes) report += "\n" + node.ToString();
    return report;
}

// Replaces each plot on the town map with the building its slot names, already finished. It
// reaches the map through the town's instance, so it needs a loaded town.
std::string BuildOnEveryPlot() {
    TownController& town = *TownController::Instance;
    for (Actor* plot : town.Map->BuildingsByID.Values()) {
        const PlotSlot* slot = plot->GetPart<PlotSlot>();
        // The map holds actors other than plots; one without a PlotSlot is already a building or
        // the like and stays.
        if (!slot) continue;
        // The blueprint name and the coordinates are copied out before Destroy, because the slot
        // is a part of the plot that is about to go and the new building has to take the same
        // cell.
        const std::string blueprint = slot->Building;
        const Cell& cell = *plot->CurrentCell();
        const int x = cell.x, y = cell.y;
        plot->Destroy();
        const std::string id = town.BuildBuilding(blueprint, x, y, false, false);
        // The end of construction is moved to the present moment first, and then the building is
        // finished under the id that BuildBuilding has just returned.
        Rules::SetBuildingConstructionEnd(id, Ticks::Now());
        Rules::FinishBuildingConstruction(id, true);
    }
    return {};
}

// One row of the town page. Command is both the button's name and the key that OnCommand searches
// by, so it must be unique in the table. Run is a plain function pointer, so a lambda in a row
// cannot capture anything.
struct TownCheat {
    std::string_view Caption;
    Vector2 At;
    std::string_view Command;
    std::string (*Run)();
    bool Handled;  // else the command goes on to the controls and the town, which have nothing to do with it
};

// Three columns of four rows.
const TownCheat TownCheats[] = {
    {"Add Resources", {0, 0}, "Add Resources", AddManyResources, true},
    {"Return to Game", {0, -140}, "Back", [] { return std::string(); }, true},
    {"Zero Resources", {0, 140}, "Zero Resources", ZeroResources, true},
    {"Debug", {0, 280}, "Debug", ToggleConsole, true},
    {"Class Unlock", {-350, 0}, "Class Unlock", UnlockClasses, false},
    {"Dungeon Unlock", {-350, 280}, "Dungeon Unlock", [] { return WinOnEasy({"Farmer"}, "Unlocked dungeons!"); }, true},
    {"Add Items", {-350, 140}, "Add Items", AddManyItems, false},
    {"Advance Node", {-350, -140}, "Advance Node", AdvanceNode, false},
    {"Build All", {350, -140}, "BuildAll", BuildOnEveryPlot, false},
    {"Item Reset", {350, 280}, "ItemReset", ForgetItems, false},
    {"Skill Reset", {350, 0}, "UnlockReset", LockWonAbilities, false},
    {"Win All Normal",
     {350, 140},
     "WinAllNormal",
     [] { return WinOnEasy(ClassManager::Class.Keys(), "Won everything on easy!"); },
     true},
};

// The position in this list is the number stored under "CompassSize": 0 is Medium, 2 is Small, 5
// is Swipe. Reordering the names would change what existing settings mean.
constexpr std::array<std::string_view, 6> CompassNames{"Medium", "Large", "Small", "PC Layout", "No UI", "Swipe"};
// The index of "Swipe" above. CycleCompass wraps before it, so the button never selects it, though
// ViewLayout can still name it when the setting holds it.
constexpr int SwipeCompass = 5;

}  // namespace

void ViewTownDebug::CreateControls() {
    Add<ViewBackground>("Background", "TownUIAtlas1,BackDark");
    for (const TownCheat& cheat : TownCheats) {
        Add<ViewGenericButton>(cheat.Command, cheat.Caption, 300, 100, MidCenter, Vector3(cheat.At, 0),
                               fmt::format("Command-{}", cheat.Command));
    }
}

bool ViewTownDebug::OnCommand(std::string_view command) {
    // Compares with the bare command, without the "Command-" prefix that CreateControls puts in
    // front of it for the button.
    const auto cheat = std::ranges::find(TownCheats, command, &TownCheat::Command);
    if (cheat == std::end(TownCheats)) return false;
    // The row for "Back" has a function that does nothing and returns an empty text, so the change
    // of view is all that happens.
    if (command == "Back") Manager->SetView("Town");
    if (const std::string report = cheat->Run(); !report.empty()) Manager->ShowDialog(report, "Debug Command");
    return cheat->Handled;
}

void ViewAdventureDebug::CreateControls() {
    Add<ViewBackground>("Background", "TownUIAtlas1,BackDark");
    Add<ViewGenericButton>("Console", "Console", 400, 100, MidCenter, Vector3(0, 210, 0), "Command-Debug");
    Add<ViewGenericButton>("Regenerate Level", "Regenerate Level", 400, 100, MidCenter, Vector3(0, 105, 0),
                           "Command-Restart");
    Add<ViewGenericButton>("Flee", "Flee", 400, 100, MidCenter, Vector3(0, 0, 0), "Command-Flee");
    Add<ViewGenericButton>("Close", "Return to Game", 400, 100, MidCenter, Vector3(0, -105, 0), "Command-Back");
    // The name "Class Unlock" is only the key by which ViewLayout finds this compass button. The
    // caption given here stands until ViewLayout writes the stored size into it.
    Add<ViewGenericButton>("Class Unlock", "Compass: Small", 300, 100, MidCenter, Vector3(-350, 0, 0),
                           "Command-CompassSize");
}

void ViewAdventureDebug::OnEnabled() {
    // Decided anew each time the view is enabled, since the current dungeon may have changed: the
    // tutorial dungeon cannot be fled.
    ViewControl& flee = (*this)["Flee"];
    AdventureController::CurrentDungeon() == AdventureController::TutorialDungeon ? flee.Disable() : flee.Enable();
}

void ViewAdventureDebug::ViewLayout(bool) {
    const int compass = engine::Settings::GetInt("CompassSize");
    // A stored number outside 0 to 5 has no name, so the caption is left as it is and the array is
    // not read out of bounds.
    if (compass < 0 || compass >= std::ssize(CompassNames)) return;
    Child<ViewGenericButton>("Class Unlock").SetText(fmt::format("Compass: {}", CompassNames[compass]));
}

// "Flee" is left to the dungeon's controller.
bool ViewAdventureDebug::OnCommand(std::string_view command) {
    if (command == "CompassSize") {
        CycleCompass();
    } else if (command == "Debug") {
        ToggleConsole();
    } else if (command == "Restart") {
        // With no adventure running there is nothing to close, but the command still counts as
        // handled.
        if (AdventureController* run = AdventureController::Controller()) run->Close("Adventure");
    } else if (command == "Back") {
        Manager->SetView("Dungeon");
    } else {
        return false;
    }
    return true;
}

void ViewAdventureDebug::CycleCompass() {
    const int next = engine::Settings::GetInt("CompassSize") + 1;
    // Goes 0, 1, 2, 3, 4 and back to 0. From 4, next is 5, which is not below SwipeCompass, so it
    // wraps; a stored 5 gives 6 and wraps as well.
    ViewDungeon::CompassSize = next < SwipeCompass ? next : 0;
    // Stored before the layout is redone, because ViewLayout takes the caption from the setting
    // and not from CompassSize.
    engine::Settings::SetInt("CompassSize", ViewDungeon::CompassSize);
    (*Manager)["Dungeon"].Recreate();
    InternalLayout();
    // There may be no hero at this point, so the hearts are refreshed only when one exists.
    if (Actor* hero = AdventureController::Player()) hero->GetPart<Combat>()->UpdateHearts();
}

}  // namespace QuillonAdventures
