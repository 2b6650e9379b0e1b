/*
 * Lays out six class cards and turns a picked one into the class and starting gear of the next
 * run. EnterView rebuilds the screen each time, and every tile keeps a copy of
 * PickEquipmentView::Dungeon as it stands then, so the dungeon must be set before this view is
 * entered. A tile puts its command on its plate, and OnCommand reads the class back out of that
 * command. The result passes to the equipment screen through static members.
 */
#include "ui/town/PickClassView.h"

#include "core/Rules.h"
#include "heroes/ClassManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

constexpr const char* ClassCardRows[2][3] = {{"Farmer", "Archer", "Thief"}, {"Warrior", "Wizard", "Vampire"}};
constexpr float ClassCardStep = 300;

std::string BaseIDOf(std::string_view variant) { return engine::Split(variant, '_').front(); }

}  // namespace

void PickClassView::EnterView() {
    Panel->Clear();
    AddMapBackdrop(*this, 1024);
    AddTitleBar(*this);
    Add<ViewLabel>("TitleText", "Select a Class", Medium, TopCenter, Vector3(0, -20, 0)).SetBrown();
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark", 5);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,BackButton", TopLeft, Vector3(20, -20, 0), "Command-Back");

    auto& cards = Add<ViewPanel>("ClassPanel", ViewPanelScrolling::Horizontal, TopCenter, Vector3(0, -140, 0));
    cards.Width = 820;
    cards.Height = 400;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::string heroClass = ClassCardRows[row][column];
            // The negated row puts the second row below the first: Wizard, at row 1 and column 1,
            // lands at (300, -300, 0).
            cards.Add<ViewClassTile>("PickClass" + heroClass, heroClass, PickEquipmentView::Dungeon, TopLeft,
                                     Vector3(column, -row, 0) * ClassCardStep);
        }
    }
    InternalLayout();
}

bool PickClassView::OnCommand(std::string_view command) {
    if (command == "Back") {
        Manager->SetView("WorldMap");
        return true;
    }
    if (!command.starts_with("PickClass")) return false;

    SelectedClass = CommandArgument(command);
    const std::string& variant = PickEquipmentView::Dungeon;
    // For "Woods3_Hard" the win looked up is "Woods3_Easy", and it must have been won with this
    // same class.
    if (engine::Contains(variant, "_Hard") && !Rules::WonDungeonWithClass(BaseIDOf(variant) + "_Easy", SelectedClass)) {
        Manager->ShowDialog(
            "You must beat a dungeon on normal with a class before you can play it in the savage version of that "
            "dungeon.",
            "");
        return false;
    }
    // Only weapon and armour are replaced here; an accessory or consumable chosen earlier stays.
    PickEquipmentView::ChooseStarterKit(SelectedClass);
    Manager->SetView("PickEquipment");
    return true;
}

void ViewClassTile::Create() {
    const bool unlocked = ClassManager::IsClassUnlocked(Class);
    Command = unlocked ? "Command-PickClass:" + Class : "";

    const engine::Object plate = AddElement("Plate", SpriteManager::CreateCollidableSprite("TownUIAtlas1,class_card"));
    plate.SetName(Command);
    Width = plate.Require<engine::Sprite>().Width();
    Height = plate.Require<engine::Sprite>().Height();

    Add<ViewLabel>("Name", Class, Medium, MidCenter, Vector3(0, 116, -1));
    // The class picture sits 16 units above the centre of the card, while the lock is centred
    // exactly.
    Add<ViewImage>("Picture", unlocked ? ClassManager::Class.At(Class).Image : "TownUIAtlas1,Locked", MidCenter,
                   Vector3(0, unlocked ? 16 : 0, -2));
    Add<ViewImage>("Star", "MapAtlas1,star_emptysmall", BotCenter, Vector3(0, 28, -3));
}

// Create draws the star empty; the real state is looked up each time the tile is enabled, under
// the dungeon's ID without its difficulty suffix.
void ViewClassTile::OnEnabled() {
    const bool won = Rules::WonDungeonWithClass(BaseIDOf(Dungeon), Class);
    Child<ViewImage>("Star").SetImage(won ? "MapAtlas1,star_goldsmall" : "MapAtlas1,star_emptysmall");
}

}  // namespace QuillonAdventures
