/*
 * Fills a dialog with a tile for each ability that can level and spends an upgrade point on the
 * one picked. CreateControls makes the lasting frame, EnterView puts the tiles in it and records
 * their abilities, and AfterEnterView builds the navigation grid from the buttons it finds in
 * those tiles, so it has to come after. A command "Pick" with a tile number goes through Pick to
 * ReturnToDungeon, and "Back" goes there directly.
 */
#include "ui/dungeon/ViewLevelUp.h"

#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "frontend/Platform.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SoundManager.h"
#include "ui/dungeon/UpgradeAbilityTile.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"
#include "ui/town/PickClassView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr struct {
    ViewControlAnchor Corner;
    Vector3 Offset;
} TilePlaces[] = {{View::TopLeft, {30, -105, -1}},
                  {View::TopRight, {-30, -105, -1}},
                  {View::BotLeft, {30, 30, -1}},
                  {View::BotRight, {-30, 30, -1}},
                  {View::MidCenter, {0, 0, 0}}};

constexpr int TileCount = 4;
constexpr float DialogMargin = 20;  // of the screen, around the dialog

}  // namespace

void ViewLevelUp::CreateControls() {
    AddTitleBar(*this, 18);
    Add<ButtonControl>("Dialog", ViewControl::BlankSprite, MidCenter, Vector3(), "TapCommand{nopunch}-Back");
    Add<ButtonControl>("BackButton", "TownUIAtlas1,button_arrow", TopLeft, Vector3(2, -2, -5), "Command-Back")
        .SetScale(0.75f, 0.75f);
}

// The tiles are sized from the screen as the view is entered, so a window that changes its shape meanwhile enters
// it again.
void ViewLevelUp::ViewLayout(bool resized) {
    // The dialog's width records which screen it was laid out for. Both sides come from the same
    // subtraction, so the exact comparison of floats holds until the screen's width changes.
    if (resized && bActive() && (*this)["Dialog"].Width != ViewControl::ScreenWidth() - DialogMargin)
        InternalEnterView();
}

void ViewLevelUp::EnterView() {
    const Vector2 screen{ViewControl::ScreenWidth(), ViewControl::ScreenHeight()};
    auto& dialog = Child<ButtonControl>("Dialog");
    dialog.ClearChildrenOnly();
    dialog.Width = screen.x - DialogMargin;
    dialog.Height = screen.y - DialogMargin;
    dialog.Sprite().SetSize({dialog.Width, dialog.Height});

    dialog.Add<ViewBackground>("Shade", "TownUIAtlas1,BackDark", 0);
    dialog.Add<ViewLabel>("Label", "CHOOSE A POWER TO UPGRADE", Medium, TopCenter, Vector3(0, -2, -1)).SetBrown();

    Abilities.clear();
    for (BaseAdventuringAbility* ability : AdventureController::Controller()->PlayerClass->GetAbilities()) {
        if (!ability->bCanLevel) continue;
        // The place in Abilities is also the tile's number, by which Pick finds the ability again.
        // An ability that can't level uses up no number: levelling, fixed, levelling gives tiles 0
        // and 1.
        const int tile = std::ssize(Abilities);
        // Tiles 0 to 3 take the corners; a higher number is held to index 4, the middle, and so
        // can't run past the table.
        const auto& place = TilePlaces[std::min(tile, TileCount)];
        dialog.Add<UpgradeAbilityTile>(fmt::format("A{}", tile), *ability, place.Corner, place.Offset, screen.x * 0.45f,
                                       screen.y * 0.38f, tile);
        Abilities.push_back(ability);
    }
    InternalLayout();
}

std::string ViewLevelUp::ButtonPath(int tile) const {
    const std::string path = fmt::format("Dialog,A{},Unlock", tile);
    return Panel->FindPath(path) ? path : "";
}

std::string ViewLevelUp::FirstButtonPath() const {
    for (int tile = 0; tile < TileCount; ++tile) {
        if (std::string path = ButtonPath(tile); !path.empty()) return path;
    }
    return {};
}

void ViewLevelUp::AfterEnterView() {
    NavGrid = {{"BackButton", ""}, {ButtonPath(0), ButtonPath(1)}, {ButtonPath(2), ButtonPath(3)}};
    GridX = GridY = 0;
    if (const std::string first = FirstButtonPath(); !first.empty()) SelectDefault(first);
}

// The grid has holes, so going up or down may also have to change the column.
bool ViewLevelUp::OnUINavigate(std::string_view direction) {
    const bool up = direction == "North", down = direction == "South";
    std::string next;
    if (GridX == 0) {
        if (down || !CurrentlySelected) next = FirstButtonPath();
    } else if (GridX == 1 && up) {
        next = "BackButton";
    } else if ((GridX == 1 && down) || (GridX == 2 && up)) {
        const std::vector<std::string>& row = NavGrid[down ? 2 : 1];
        // Only a hole needs help here. Going down from tile 1 when tile 3 has no button leads to
        // tile 2's; if tile 3 has one, next stays empty and the move is reported as not handled.
        if (row[GridY].empty()) next = row[1 - GridY];
    }
    if (next.empty()) return GridX == 0;
    Select(next, true);
    return true;
}

void ViewLevelUp::Update() {
    if (const auto command = AcceptedCommand()) Manager->FireCommand(*command);
}

bool ViewLevelUp::OnCommand(std::string_view command) {
    if (const auto tile = engine::AfterPrefix(command, "Pick")) {
        MetricsManager::LogEvent("Level:Ability:" + PickClassView::SelectedClass + ":" + *tile);
        Pick(engine::ParseInt(*tile));
    } else if (command == "Back") {
        ReturnToDungeon();
    }
    return true;
}

void ViewLevelUp::Pick(int tile) {
    AdventureController& run = *AdventureController::Controller();
    BaseAdventuringAbility& ability = *Abilities.at(tile);
    // A refused pick changes nothing and leaves the dialog open.
    if (run.UpgradePoints < 1 || !UpgradeAbilityTile::CanUpgrade(ability, run.Level)) return;
    ability.LevelUp();
    --run.UpgradePoints;
    SoundManager::PlaySound("Ding");
    ReturnToDungeon();
}

void ViewLevelUp::ReturnToDungeon() const {
    // The dungeon's buttons are brought up to date before it shows, since the pick may just have
    // changed an ability's level.
    Manager->GetView<ViewDungeon>()->UpdateAbilityControls();
    Manager->SetView("Dungeon");
}

}  // namespace QuillonAdventures
