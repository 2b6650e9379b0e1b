/*
 * Lets the player turn four wheels to equip the next run, then hands the start command to
 * TownController. The fixed controls are made once in CreateControls, while the wheels are built
 * in EnterView for the class selected at that time and cleared again in LeaveView. What was chosen
 * therefore lives in the static strings, which WheelSlots ties to the wheels and to the type names
 * that Choose accepts. NavGrid is rebuilt along with the wheels, and OnUINavigate relies on its
 * layout.
 */
#include "ui/town/PickEquipmentView.h"

#include <algorithm>

#include "core/Rules.h"
#include "engine/scene/Camera.h"
#include "town/TownController.h"
#include "ui/framework/Controls.h"
#include "ui/town/HeroRoster.h"
#include "ui/town/ItemWheelControl.h"
#include "ui/town/PickClassView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

// These values index the rows of NavGrid as EnterView lists them, so the two must change together.
// GridX is compared with them and thus holds the row, while GridY is the position within it.
enum EquipmentRow { BackRow, CardRow, ArrowRow, AdventureRow };

// Choice is a reference, so assigning to it writes the view's static string directly, even though
// the array of slots is const.
struct WheelSlot {
    const char* ID;
    const char* Type;
    std::string& Choice;
};

const WheelSlot WheelSlots[] = {
    {"PickWeapon", "Weapon", PickEquipmentView::Weapon},
    {"PickArmor", "Armor", PickEquipmentView::Armor},
    {"PickAccessory", "Accessory", PickEquipmentView::Accessory},
    {"PickItem", "Consumable", PickEquipmentView::Consumable},
};

// The dark veil hangs just behind the front cards, so that the others recede into it.
constexpr float WheelDepth = 1550;
constexpr float VeilDepth = 960;
constexpr float BeforeWheels = -650;

std::string_view SwipeName(engine::SwipeDirection direction) {
    switch (direction) {
        using enum engine::SwipeDirection;
        case Up: return "Up";
        case Down: return "Down";
        case Left: return "Left";
        default: return "Right";
    }
}

float WheelCardScale() {
    constexpr float WideScreen = 1.45f;
    // Where the second value applies, a 16:9 screen (about 1.78) gets 1.25, and a 4:3 screen
    // (about 1.33) gets 1.1.
    return ByFormFactor(1, ViewControl::ScreenWidth() / ViewControl::ScreenHeight() > WideScreen ? 1.25f : 1.1f);
}

}  // namespace

void PickEquipmentView::Choose(std::string_view type, std::string_view item) {
    for (const auto& slot : WheelSlots) {
        if (slot.Type == type) slot.Choice = item;
    }
}

void PickEquipmentView::ChooseStarterKit(std::string_view heroClass) {
    const auto hero = std::ranges::find(HeroRoster, heroClass, &RosterEntry::Class);
    // A class that is not in the roster leaves the current weapon and armour as they are.
    if (hero == HeroRoster.end()) return;
    Weapon = hero->Weapon;
    Armor = hero->Armor;
}

void PickEquipmentView::ForgetChoices() {
    ChooseStarterKit(PickClassView::FirstClass);
    Accessory.clear();
    Consumable.clear();
    Dungeon = "Woods3_Easy";
}

void PickEquipmentView::CreateControls() {
    // At 1570 the map lies just behind the wheels at 1550, and the veil at 960 comes between them
    // and the viewer.
    AddMapBackdrop(*this, WheelDepth + 20);
    AddTitleBar(*this, ByFormFactor(0, 32));
    Add<ViewLabel>("TitleText", "Select Equipment", Medium, TopCenter, Vector3(0, ByFormFactor(-20, -4), BeforeWheels))
        .SetBrown();
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark", VeilDepth);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,BackButton", TopLeft,
                       Vector3(20, ByFormFactor(-20, 1), BeforeWheels), "Command-Back");
    Add<ViewPanel>("ClassPanel", ViewPanelScrolling::Neither, TopCenter).Height = 400;
    Add<ViewGenericButton>("AdventureButton", "Begin Adventure!", 400, 100, BotCenter, Vector3(0, 40, BeforeWheels),
                           "Command-Adventure", "", false);
}

void PickEquipmentView::EnterView() {
    ViewControl& wheels = (*this)["ClassPanel"];
    wheels.Clear();
    // An accessory chosen for an earlier run may no longer be owned, so the choice is dropped
    // before the wheels are built.
    if (!Rules::HasItem(Accessory)) Accessory.clear();

    // The card row has two entries for each wheel, eight in all, to match the up and down arrows
    // that the loop below adds to the arrow row.
    NavGrid = {{"BackButton"}, std::vector<std::string>(2 * std::size(WheelSlots)), {}, {"AdventureButton"}};
    const float scale = WheelCardScale();
    int column = 0;
    for (const auto& slot : WheelSlots) {
        // The column runs 0, 2, 4, 6, which at scale 1 gives x of -345, -115, 115 and 345: four
        // wheels 230 apart, centred on the panel.
        const Vector3 offset((column - 3) * 115 * scale, -180, WheelDepth);
        auto& wheel = wheels.Add<ItemWheelControl>(slot.ID, MidCenter, offset, column, scale);
        wheel.SetFilters(slot.Type, PickClassView::SelectedClass);
        wheel.UpdateGrid();
        for (const auto arrow : {"ScrollUp", "ScrollDown"})
            NavGrid[ArrowRow].push_back(fmt::format("ClassPanel,{},{}", slot.ID, arrow));
        column += 2;
    }
    InternalLayout();
    // This reads the positions of the title bar and the button, so it has to follow the layout.
    KeepWheelsInTheirColumn();
}

// The cards turning on the wheels show between the title bar and the start button, and are cut there.
void PickEquipmentView::KeepWheelsInTheirColumn() {
    auto& wheels = Child<ViewPanel>("ClassPanel");
    const Rect screen = engine::Camera::Interface().VisibleArea();
    const ViewControl &bar = (*this)["TitleBarMid"], &start = (*this)["AdventureButton"];
    // Each margin runs from the screen's edge to the near edge of the control. With the screen's
    // top at 384 and a bar 60 high at y 350, the top margin is 384 - (350 - 30) = 64.
    wheels.FrameMargins = engine::Border{.top = screen.Max().y - (bar.Position().y - bar.Height / 2),
                                         .bottom = start.Position().y + start.Height / 2 - screen.Min().y};
    wheels.ClipToFrame();
}

void PickEquipmentView::AfterEnterView() { SelectDefault("AdventureButton"); }

void PickEquipmentView::LeaveView() { (*this)["ClassPanel"].Clear(); }

void PickEquipmentView::Update() {
    if (const auto command = AcceptedCommand()) Manager->FireCommand(*command);
}

bool PickEquipmentView::OnUINavigate(std::string_view direction) {
    if (direction == "North" && GridX == CardRow) {
        Select("BackButton", true);
    } else if (direction == "North" && GridX == ArrowRow) {
        // Rounding down to an even column leads from either arrow to the first card entry of the
        // same wheel: columns 4 and 5 both go to 4.
        Select(std::string(NavGrid[CardRow][GridY - GridY % 2]), true);
    } else if (direction == "South" && GridX == ArrowRow) {
        Select("AdventureButton", true);
    } else {
        return false;
    }
    return true;
}

void PickEquipmentView::OnSwipe(std::string_view command, engine::SwipeDirection direction, float /*velocity*/) {
    Log::Info("Swiping {} in {}", command, SwipeName(direction));
    // Each wheel is told of the swipe, with the command that goes with it.
    for (const auto& slot : WheelSlots)
        (*this)["ClassPanel"].Child<ItemWheelControl>(slot.ID).OnSwipe(command, direction);
}

bool PickEquipmentView::OnCommand(std::string_view command) {
    if (engine::Contains(command, "Adventure")) {
        TownController::Instance->OnCommand(command);
    } else if (command == "Back") {
        // Back goes to the dungeon's details and so skips the class screen that leads here.
        Manager->SetView("DungeonDetails");
    } else {
        return false;
    }
    return true;
}

}  // namespace QuillonAdventures
