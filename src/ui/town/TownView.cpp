/*
 * Runs the town's home screen, with its column of buttons, the way to the map and a cursor moved
 * by a controller. The SideButtons table feeds both the controls and the navigation grid, so a new
 * entry appears in both. Update turns a press into a tap on the town or a command for OnCommand,
 * which shares the opening of side screens with WorldmapView. PointerMoved is static and so
 * outlasts a visit.
 */
#include "ui/town/TownView.h"

#include "core/Rules.h"
#include "frontend/ViewSystem.h"
#include "town/TownController.h"
#include "ui/framework/Controls.h"
#include "ui/framework/PieMenu.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/TownButtonControl.h"
#include "ui/town/TownResourceControl.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {
namespace {

struct SideButton {
    const char *ID, *Image, *Highlight, *Command, *Label;
};

// From the top down.
constexpr SideButton SideButtons[] = {
    {"ShopButton", "TownBaseAtlas1,icon_shop", "TownBaseAtlas1,icon_shop_highlight", "Command-Shop", "Shop"},
    {"StorageButton", "TownBaseAtlas1,icon_inventory", "TownBaseAtlas1,icon_inventory_highlight", "Command-Storage",
     "Storage"},
    {"TrophyButton", "TownBaseAtlas1,icon_missives", "TownBaseAtlas1,icon_missives_highlight", "Command-Quests",
     "Quests"},
    {"DecorateButton", "TownBaseAtlas1,icon_move", "TownBaseAtlas1,icon_move_highlight", "Command-Decorate",
     "Decoration"},
    {"SettingsButton", "TownBaseAtlas1,icon_settings", "TownBaseAtlas1,icon_settings_highlight", "Command-Settings",
     "Settings"},
};
// Measured upwards from the bottom left corner. Five buttons stand at 605, 460, 315, 170 and 25,
// so a sixth would fall below the edge unless the top or the step changes.
constexpr float TopSideButton = 605;
constexpr float SideButtonStep = 145;

}  // namespace

void TownView::CreateControls() {
    Add<ButtonControl>("MapButton", "TownUIAtlas1,map", "TownUIAtlas1,map_pressed", BotRight, Vector3(-10, 10, 0),
                       "Command-Map", ControlScale())
        .EnableArrow({-16, 0, 0});

    float y = TopSideButton;
    for (const auto& button : SideButtons) {
        Add<TownButtonControl>(button.ID, button.Image, button.Highlight, BotLeft, Vector3(25, y, 0), button.Command,
                               button.Label);
        y -= SideButtonStep;
    }
    Add<ViewLabel>("QuestCountText", "0", Small, BotLeft, Vector3(ByFormFactor(112, 118), ByFormFactor(382, 403), -2));
    Add<TownResourceControl>("Resources", TopRight);
}

void TownView::EnterView() {
    ViewSystem::Mode = WorldmapView::BackTo = "Town";
    cursor_.Show();
}

void TownView::AfterEnterView() {
    NavGrid.clear();
    // Every row pairs one side button with the same map button, so the map can be reached from any
    // of them.
    for (const auto& button : SideButtons) NavGrid.push_back({button.ID, "MapButton"});
    SelectDefault("ShopButton");
}

void TownView::LeaveView() { cursor_.Hide(); }

void TownView::Update() {
    // Fetched before the tap below, so that the later check for an open menu sees what the tap has
    // done and can drop the command.
    const auto accepted = AcceptedCommand();
    // Until the stick has moved the cursor for the first time, a press does not tap the town and
    // serves the selected button alone.
    if (InputManager::GetInputDown("Accept") && cursor_ && PointerMoved) {
        TownController::Instance->OnGestureTap(cursor_.ScreenPosition());
    }
    // A press that opened a building's menu, or that chooses from it, is spent.
    if (accepted && bActive() && !PieMenuManager::Instance().bActive()) OnCommand(*accepted);
    // The stick is hinted at until it has been used, on this visit or an earlier one; after that a still cursor fades.
    cursor_.Idle(PointerMoved);
}

bool TownView::Pan(std::string_view direction) {
    // Once true it stays true, even when a later pan moves nothing.
    PointerMoved |= cursor_.Pan(direction);
    return true;
}

bool TownView::AnyKeyDown() {
    if (InputManager::GetInputDown("System")) Manager->SetView("System");
    return false;
}

bool TownView::OnCommand(std::string_view command) {
    if (WorldmapView::OpenSideScreen(*Manager, "Town", command)) return true;
    if (command != "Map") return false;
    Manager->SetView("WorldMap");
    return true;
}

}  // namespace QuillonAdventures
