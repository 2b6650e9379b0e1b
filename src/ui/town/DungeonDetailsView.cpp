/*
 * Shows a dungeon's rewards and class records, and leads on to the choice of equipment.
 * CreateControls makes the controls, ViewLayout places them by the view's size, and EnterView
 * fills in the title, tiles and list for the current Dungeon. Number keys, clicks and entry all go
 * through ChooseClass, which keeps the choice in PickClassView::SelectedClass, repaints the tiles
 * and has Populate rebuild the list. Keyboard navigation works on paths of control ids, laid out
 * as three rows: cancel, classes, start.
 */
#include "ui/town/DungeonDetailsView.h"

#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "frontend/AchivementControl.h"
#include "frontend/AchivementManager.h"
#include "heroes/ClassManager.h"
#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/HeroRoster.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

// Rows of NavGrid; the filler cells in AfterEnterView repeat these numbers in "@0,0" and "@0,2".
enum DetailsRow { CancelRow, ClassRow, StartRow };

constexpr const char* CancelPath = "DialogBackground,CancelButton";
constexpr const char* StartPath = "DialogBackground,StartButton";
constexpr Vector3 RewardListOffset{200, -200, 50};
constexpr float RewardListHeight = 260;
// The window's height on the screen, which is always 768 high, and the scroll bar's room at its right edge: without
// the bar a row cut at the window's foot gave no sign that more lay below.
constexpr float RewardWindowHeight = 768 - 490, ScrollBarInset = 26;

// By ClassRecord.
constexpr std::string_view DetailStars[] = {"TownUIAtlas1,star_empty", "TownUIAtlas1,star_silver",
                                            "TownUIAtlas1,star_gold", "TownUIAtlas1,star_red"};

// Follows the ids given in CreateControls and in the tile's Create; a change there must be made
// here too.
std::string ClassTilePath(std::string_view heroClass) {
    return fmt::format("DialogBackground,Won{},Button", heroClass);
}

DungeonClassStatusControl& ClassTile(const View& view, const std::string& heroClass) {
    return view["DialogBackground"].Child<DungeonClassStatusControl>("Won" + heroClass);
}

}  // namespace

// The list of rewards scrolls behind the dialog, and shows through a window left between four masks.
void DungeonDetailsView::CreateControls() {
    const auto addPlate = [this](std::string_view id, std::string_view plate, ViewControlAnchor anchor,
                                 Vector3 offset) -> BorderControl& {
        return Add<BorderControl>(id, AssetManager::NewBorder(plate), anchor, offset, "", 100, 100);
    };
    AddMapBackdrop(*this, 200, 1.2f);
    auto& dialog = addPlate("DialogBackground", "Images/UI/DungeonSelectBorderPrefab", MidCenter, {0, 0, 1});
    addPlate("WhiteboxInside", "Images/UI/WhiteboxInsidePrefab", TopLeft, {172, -186, 100});
    addPlate("WhiteboxOutside", "Images/UI/WhiteboxOutsidePrefab", TopLeft, {165, -180, -10});

    auto& list = Add<ViewPanel>("Panel", ViewPanelScrolling::Vertical, TopLeft, RewardListOffset);
    list.Width = 2000;
    list.Height = 500;
    list.ScrollMin = 0;
    list.ClipChildren = true;
    list.ClipYMin = -250;
    list.ClipYMax = 250;

    for (const auto id : {"BorderTop", "BorderBottom", "BorderLeft", "BorderRight"}) {
        Add<ViewImage>(id, "TownUIAtlas1,details_yellow");
    }
    Add<ViewPanelScrollbar>("Scrollbar", list, MidCenter, Vector3(), RewardWindowHeight - 16).Enable();

    for (const auto& hero : HeroRoster) {
        // Dungeon may change between visits, so EnterView sets it on the tile again.
        dialog.Add<DungeonClassStatusControl>(std::string("Won") + hero.Class, Dungeon, hero.Class, Vector3(0, 90, -5));
    }
    dialog.Add<ButtonControl>("CancelButton", "TownUIAtlas1,BackButton", TopLeft, Vector3(20, -20, -5), "Command-Back");
    dialog.Add<ViewGenericButton>("StartButton", "Choose Equipment", AssetManager::BrownButtonPrefab(),
                                  ByFormFactor(310, 510), ByFormFactor(60, 70), BotCenter, Vector3(0, 25, -5),
                                  "Command-Start", "", false);
    dialog.Add<ViewLabel>("Title", "", Medium, TopCenter, Vector3(0, -32, -2)).SetBrown();
    Add<ViewLabel>("AchLabel", "REWARDS:", Rules::IsSmallFormFactor() ? Medium : Small, TopLeft,
                   Vector3(175, ByFormFactor(-150, -140), -3))
        .SetBrown();
}

void DungeonDetailsView::ViewLayout(bool /*resized*/) {
    // Layout can run while controls are still being added, and the lookups below need them, so
    // that label must stay last.
    if (!HasChild("AchLabel")) return;  // the last control to be made
    CentreDialogPlate(*this, ByFormFactor(0.9f, 0.98f));
    // Panel is the view's own, not the child list with that id.
    const float width = Panel->Width, height = Panel->Height;
    Child<BorderControl>("WhiteboxInside").SetSize(width - 344, height - 482);
    Child<BorderControl>("WhiteboxOutside").SetSize(width - 329, height - 469);

    const float spacing = width / ByFormFactor(8, 6.5f);
    // Centres a row of six: at a width of 1200 and a divisor of 8, spacing is 150 and x runs from
    // -375 to 375.
    float x = -2.5f * spacing;
    for (const auto& hero : HeroRoster) {
        ClassTile(*this, hero.Class).Offset.x = x;
        x += spacing;
    }

    const ViewControl& dialog = (*this)["DialogBackground"];
    const Vector2 outer = Vector2(dialog.Width, dialog.Height) / 2.0f - 40.0f;
    // Measured from the middle of the view: 1024 by 768 gives x from -336 to 336 and y from -84 to
    // 194. The height is the view's less 490, the same sum as in RewardWindowHeight, so that
    // constant and the 300 and 190 here must change together.
    const Rect window = Rect::Between({176 - width / 2, 300 - height / 2}, {width / 2 - 176, height / 2 - 190});
    const auto cover = [this](std::string_view id, Vector2 min, Vector2 max) {
        Child<ViewImage>(id).SetSize(max.x - min.x, max.y - min.y).Offset = {(min + max) / 2.0f, 2};
    };
    // The strips overlap at the corners and run out to 40 inside the dialog's edge.
    cover("BorderTop", {-outer.x, window.Max().y}, outer);
    cover("BorderBottom", -outer, {outer.x, window.y});
    cover("BorderLeft", -outer, {window.x, outer.y});
    cover("BorderRight", {window.Max().x, -outer.y}, outer);
    (*this)["Scrollbar"].Offset = {window.Max().x - ScrollBarInset, window.y + window.height / 2, -4};
}

void DungeonDetailsView::EnterView() {
    const DungeonBlueprint* blueprint = DungeonFactory::Find(Dungeon + "_Easy");
    (*this)["DialogBackground"].Child<ViewLabel>("Title").SetText(blueprint ? blueprint->Title : Dungeon);
    for (const auto& hero : HeroRoster) {
        DungeonClassStatusControl& tile = ClassTile(*this, hero.Class);
        tile.Dungeon = Dungeon;
        tile.Enter();
    }
    // The choice outlives a game, and may come from one that was further on.
    if (!ClassManager::IsClassUnlocked(PickClassView::SelectedClass)) PickClassView::SelectedClass = "Farmer";
    ChooseClass(PickClassView::SelectedClass);
}

void DungeonDetailsView::AfterEnterView() {
    NavGrid = {{CancelPath}, {}, {StartPath}};
    for (const auto& hero : HeroRoster) NavGrid[ClassRow].push_back(ClassTilePath(hero.Class));
    // Pads both button rows to the width of the class row with references to their own first cell,
    // so that each column leads to the button.
    NavGrid[CancelRow].resize(HeroRoster.size(), "@0,0");
    NavGrid[StartRow].resize(HeroRoster.size(), "@0,2");
    SelectDefault(ClassTilePath(PickClassView::SelectedClass));
}

void DungeonDetailsView::Update() {
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

bool DungeonDetailsView::AnyKeyDown() {
    for (std::size_t i = 0; i < HeroRoster.size(); ++i) {
        // The first roster entry is on 1 and the third on 3, which relies on the digit keys having
        // consecutive codes. A locked class's key is consumed too, though ChooseClass keeps the
        // old choice.
        if (!InputManager::GetKeyDown(static_cast<engine::Key>(static_cast<int>(engine::Key::Alpha1) + i))) continue;
        ChooseClass(HeroRoster[i].Class);
        return true;
    }
    return false;
}

bool DungeonDetailsView::OnUINavigate(std::string_view direction) {
    const bool up = direction == "North";
    if (!up && direction != "South") return false;
    // GridX holds the row. From a button the way back goes to the chosen class, not to the column
    // the player came from; up from Cancel and down from Start are left unhandled.
    if (GridX == ClassRow) {
        Select(up ? CancelPath : StartPath, true);
    } else if (GridX == (up ? StartRow : CancelRow)) {
        Select(ClassTilePath(PickClassView::SelectedClass), true);
    } else {
        return false;
    }
    return true;
}

void DungeonDetailsView::OnWheel(float amount) { Child<ViewPanel>("Panel").ScrollByWheel(amount); }

bool DungeonDetailsView::OnCommand(std::string_view command) {
    if (engine::Contains(command, "ClickClass:")) {
        ChooseClass(CommandArgument(command));
    } else if (engine::Contains(command, "Start")) {
        PickEquipmentView::ChooseStarterKit(PickClassView::SelectedClass);
        // Dungeon is a base id: Woods1 at difficulty Easy becomes Woods1_Easy. Kit and dungeon are
        // both set before the view that uses them is opened.
        PickEquipmentView::Dungeon = Dungeon + "_" + Rules::GetDifficulty();
        Manager->SetView("PickEquipment");
    } else if (engine::Contains(command, "Back")) {
        Manager->SetView("WorldMap");
    } else {
        return false;
    }
    return true;
}

void DungeonDetailsView::ChooseClass(const std::string& heroClass) {
    // A locked class leaves the choice as it was; the tiles and list are refreshed all the same.
    if (ClassManager::IsClassUnlocked(heroClass)) PickClassView::SelectedClass = heroClass;
    for (const auto& hero : HeroRoster) {
        auto& button = ClassTile(*this, hero.Class).Child<ButtonControl>("Button");
        button.BaseSprite =
            hero.Class == PickClassView::SelectedClass ? "TownUIAtlas1,char_bg_highlight" : "TownUIAtlas1,char_bg";
        button.SetImage(button.BaseSprite);
    }
    Populate();
}

void DungeonDetailsView::Populate() {
    auto& list = Child<ViewPanel>("Panel");
    list.Clear();
    // Rows go downwards from a margin of 15. Three rows of 100 end at -315, so the list can scroll
    // by 315 - 260 = 55; two end at -215, the result is -45 and the bar is hidden.
    float y = -15;
    for (const AchivementInfo* achivement : AchivementManager::GetAchivementsForDungeon(Dungeon)) {
        auto& row = list.Add<AchivementControl>(fmt::format("Achivement{}", list.Controls.size()), *achivement, TopLeft,
                                                Vector3(0, y, -3));
        row.Enable();
        y -= row.Height;
    }
    list.SetScrollMax(-y - RewardListHeight);
    list.Offset = RewardListOffset;
    (*this)["Scrollbar"].SetHidden(list.ScrollMax() <= 0);
    InternalLayout();
}

void DungeonClassStatusControl::Create() {
    SelectedCommand = "Command-ClickClass:" + Class;
    auto& button = Add<ButtonControl>("Button", "TownUIAtlas1,char_bg", MidCenter, Vector3(), SelectedCommand,
                                      ByFormFactor(1, 1.25f));
    Add<ViewImage>("Icon", BlankSprite, MidCenter, Vector3(0, 0, -1));
    Add<ViewImage>(Class + "Star", BlankSprite, BotCenter, Vector3(0, 12, -2));
    Width = 200;
    Height = button.Height + 64;
}

void DungeonClassStatusControl::Enter() {
    ShowClassIcon(Child<ViewImage>("Icon"), Class, ByFormFactor(1, 1.25f));
    // Unlocks and records can change between visits, so both are read on each entry. A locked
    // class gets a blank sprite, not the star_empty one.
    const bool unlocked = ClassManager::IsClassUnlocked(Class);
    Child<ViewImage>(Class + "Star")
        .SetImage(unlocked ? DetailStars[static_cast<int>(RecordOf(Dungeon, Class))] : BlankSprite);
}

}  // namespace QuillonAdventures
