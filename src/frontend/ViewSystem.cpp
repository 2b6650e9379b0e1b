#include "frontend/ViewSystem.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Rules.h"
#include "engine/storage/Settings.h"
#include "presentation/SoundManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

namespace {

// Where a group of the settings list has its top left corner, in each layout.
struct SettingsSpot {
    Vector2 Tablet;
    Vector2 Phone;
};

struct SettingsChoice {
    std::string_view ID;
    std::string_view Caption;
    std::string_view Command;
};

// The choice taken is lit, the one the controller points at half lit, and the rest lie in shade. A shaded plate
// stays solid, so that the page does not show through it, and its caption stays a light cream that reads on it.
struct RadioLook {
    Color Caption;
    Color Plate;
};
constexpr Color Shade(float value) { return {value, value, value, 1}; }
constexpr Color ShadedCaption{0.94f, 0.9f, 0.8f, 1};
constexpr RadioLook ChosenRadio{Shade(1), Shade(1)};
constexpr RadioLook PointedAtRadio{Shade(1), Shade(0.75f)};
constexpr RadioLook RestingRadio{ShadedCaption, Shade(0.5f)};
constexpr RadioLook InvisibleRadio{Colors::Clear, Colors::Clear};

// Adds the groups of the list, in the sizes of the present form factor. A heading and what it heads come and go
// together under the title.
class SettingsListBuilder {
public:
    SettingsListBuilder(SettingsPage& page, ViewPanel& list) : page_(page), list_(list) {}

    void Button(SettingsSpot spot, std::string_view id, std::string_view caption) const {
        AddButton({id, caption, id}, Corner(spot), Pick({270, 100}, {315, 110}));
    }

    void Volume(SettingsSpot spot, std::string_view headingID, std::string_view heading, std::string_view valueID,
                std::string_view setting, SettingsChoice down, SettingsChoice up) const {
        const Vector2 corner = Corner(spot);
        // On a phone as tall as the choices, and as wide: a finger's press, not a slab.
        const Vector2 size = Pick({60, 80}, {120, 120});
        AddLabel(headingID, heading, ViewLabelSize::Small, corner);
        AddButton(down, corner + Vector2(-20, -40), size);
        AddLabel(valueID, std::to_string(engine::Settings::GetInt(setting, 100)), ViewLabelSize::Medium,
                 corner + Pick({100, -60}, {140, -85}));
        AddButton(up, corner + Pick({230, -40}, {290, -40}), size);
        page_.KeepTogether({std::string(headingID), std::string(down.ID), std::string(valueID), std::string(up.ID)});
    }

    void Choices(SettingsSpot spot, std::string_view headingID, std::string_view heading,
                 std::initializer_list<SettingsChoice> choices) const {
        constexpr int PerRow = 3;
        AddLabel(headingID, heading, ViewLabelSize::Small, Corner(spot));
        std::vector<std::string> group{std::string(headingID)};
        int index = 0;
        for (const SettingsChoice& choice : choices) {
            const Vector2 place = Vector2(index % PerRow, -(index / PerRow)) * Pick(TabletPitch, {250, 155});
            AddButton(choice, Corner(spot) + Vector2(0, -40) + place, Pick(TabletChoice, {225, 120}));
            group.emplace_back(choice.ID);
            ++index;
        }
        page_.KeepTogether(std::move(group));
    }

private:
    Vector2 Pick(Vector2 tablet, Vector2 phone) const { return phone_ ? phone : tablet; }

    static constexpr Vector2 TabletChoice{150, 80};
    static constexpr Vector2 TabletPitch{160, 90};

    // The phone's single column is centred. The tablet's right one, three choices wide, moves left on a narrow
    // screen until it stands clear of the plate's rim; on a wide one both columns move right together, so that the
    // plate shows as much room on either side of them.
    Vector2 Corner(SettingsSpot spot) const {
        const float margin = std::trunc(std::max(list_.Width - 1024, 0.0f) / 2);
        return Pick({std::min(spot.Tablet.x + TabletMargin(), RightColumnLimit()), spot.Tablet.y},
                    spot.Phone + Vector2(margin, -PhoneTitleBand));
    }

public:
    // On a phone the rows stand this much lower, under the title that hangs over their middle.
    static constexpr float PhoneTitleBand = 70;
    // The phone's right column stands over the third of the choices, so that the buttons beside the blood choice
    // clear it; from its left to its right the rows span this.
    static constexpr float PhoneRightColumn = 650, PhoneRowsLeft = 150, PhoneRowsRight = PhoneRightColumn + 315;

    static constexpr float ColumnWidth = 2 * TabletPitch.x + TabletChoice.x;
    static constexpr float RimClearance = 14;
    static constexpr float TabletLeft = 110, TabletRightColumn = 540;  // the volume's "-" and the blood choice

    static float RightColumnLimit() { return SettingsPage::RowsRight() - RimClearance - ColumnWidth; }
    static float TabletMargin() {
        const float free = RightColumnLimit() - TabletRightColumn - (TabletLeft - SettingsPage::RowsLeft());
        return std::trunc(std::max(free / 2, 0.0f));
    }

private:
    void AddLabel(std::string_view id, std::string_view text, ViewLabelSize size, Vector2 at) const {
        list_.Add<ViewLabel>(id, text, size, ViewControlAnchor::TopLeft, Vector3(at, 0));
    }

    void AddButton(SettingsChoice button, Vector2 at, Vector2 size) const {
        list_.Add<ViewGenericButton>(button.ID, button.Caption, size.x, size.y, ViewControlAnchor::TopLeft,
                                     Vector3(at, 0), fmt::format("Command-{}", button.Command));
    }

    SettingsPage& page_;
    ViewPanel& list_;
    bool phone_ = Rules::IsSmallFormFactor();
};

NavigationGrid PhoneSettingsGrid() {
    return {{"<", ">", "Flee"},
            {"m<", "m>", "Quit"},
            {"BloodOn", "BloodOff", "Keybinds"},
            {"DEasy", "DHard", "DSavage"},
            {"C2", "C0", "C1"},
            {"C3", "C5"},
            {"FormFactorSmall", "FormFactorLarge"},
            {"HandednessLeft", "HandednessRight"},
            {"ControllerOn", "ControllerOff"}};
}

NavigationGrid TabletSettingsGrid() {
    return {{"Keybinds", "", "", "BloodOn", "BloodOff"},
            {"<", "", ">", "DEasy", "DHard", "DSavage"},
            {"m<", "", "m>", "C2", "C0", "C1"},
            {"Quit", "", "", "C3", "C5"},
            {"Flee"},
            {"", "", "", "HandednessLeft", "HandednessRight"},
            {"", "", "", "FormFactorSmall", "FormFactorLarge"},
            {"", "", "", "ControllerOn", "ControllerOff"},
            {"", "", "", "", "", ""}};
}

}  // namespace

void ViewSystem::CreateControls() {
    using Rows = SettingsListBuilder;
    const bool phone = Rules::IsSmallFormFactor();
    // The title hangs in the band above the first rows: between the key bindings' button and the blood choice on a
    // tablet; on a phone over the middle of the rows, which stand lower to leave it the room.
    const float phoneMargin = std::trunc(std::max(ViewControl::ScreenWidth() - 1024, 0.0f) / 2);
    constexpr float TitleReach = 65;
    AddPage(phone ? 1.5f : 1,
            {"Settings",
             phone ? phoneMargin + (Rows::PhoneRowsLeft + Rows::PhoneRowsRight) / 2 : 325 + Rows::TabletMargin(),
             TitleReach},
            phone ? 10 + Rows::PhoneTitleBand : 50);

    List().ScrollSnapY = 1;
    const SettingsListBuilder add(*this, List());
    // On a phone each of the right column's buttons stands level with the row that the controller steps across to
    // it from: the volume, the music and the blood choice.
    constexpr float PhoneLevel = -5;  // a button 110 high beside one 120 high
    add.Button({{130, -70}, {Rows::PhoneRightColumn, -450 + PhoneLevel}}, "Keybinds", "Edit Controls");
    add.Button({{130, -490}, {Rows::PhoneRightColumn, -250 + PhoneLevel}}, "Quit", "Quit");
    add.Button({{130, -610}, {Rows::PhoneRightColumn, -50 + PhoneLevel}}, "Flee", "Flee");
    add.Volume({{130, -200}, {170, -10}}, "VLabel", "Master Volume", "Volume:", "GlobalSoundVolume",
               {"<", "-", "VolumeDown"}, {">", "+", "VolumeUp"});
    add.Volume({{130, -350}, {170, -210}}, "MLabel", "Music Volume", "Music:", "GlobalMusicVolume",
               {"m<", "-", "MusicVolumeDown"}, {"m>", "+", "MusicVolumeUp"});
    add.Choices({{540, -50}, {150, -410}}, "BLabel", "Blood",
                {{"BloodOn", "On", "BloodOn"}, {"BloodOff", "Off", "BloodOff"}});
    add.Choices(
        {{540, -200}, {150, -610}}, "DLabel", "Difficulty",
        {{"DEasy", "Easy", "DifficultyE"}, {"DHard", "Normal", "DifficultyH"}, {"DSavage", "Savage", "DifficultyS"}});
    add.Choices({{540, -350}, {150, -810}}, "CLabel", "Compass",
                {{"C2", "Small", "Compass2"},
                 {"C0", "Medium", "Compass0"},
                 {"C1", "Large", "Compass1"},
                 {"C3", "PC", "Compass3"},
                 {"C5", "Swipe", "Compass5"}});
    add.Choices({{540, -590}, {150, -1360}}, "HandednessLabel", "Compass Position",
                {{"HandednessLeft", "Left", "HandednessLeft"}, {"HandednessRight", "Right", "HandednessRight"}});
    add.Choices({{540, -730}, {150, -1160}}, "FormFactorLabel", "Form Factor",
                {{"FormFactorSmall", "Phone", "FormFactorSmall"}, {"FormFactorLarge", "Tablet", "FormFactorLarge"}});
    add.Choices({{540, -870}, {150, -1560}}, "ControllerLabel", "Controller Input",
                {{"ControllerOn", "On", "ControllerOn"}, {"ControllerOff", "Off", "ControllerOff"}});
}

void ViewSystem::OnEnabled() {
    ViewLayout(false);
    ViewControl& flee = List()["Flee"];
    InDungeon() ? flee.Enable() : flee.Disable();
}

void ViewSystem::AfterEnterView() {
    const bool phone = Rules::IsSmallFormFactor();
    NavGrid = phone ? PhoneSettingsGrid() : TabletSettingsGrid();
    for (auto& row : NavGrid) {
        for (std::string& entry : row) {
            if (!entry.empty()) entry = "Settings," + entry;
        }
    }
    NavGrid.insert(NavGrid.begin(), {"BackButton"});
    SelectDefault(phone ? "Settings,<" : "Settings,Keybinds");
}

void ViewSystem::ViewLayout(bool resized) {
    SettingsPage::ViewLayout(resized);
    if (!bActive()) return;
    for (const std::string difficulty : {"Savage", "Hard", "Easy"}) {
        RadioSelected("D" + difficulty, Rules::GetDifficulty() == difficulty, "Difficulty");
    }
    for (const int compass : {0, 1, 2, 3, 5}) {
        RadioSelected(fmt::format("C{}", compass), engine::Settings::GetInt("CompassSize") == compass);
    }
    RadioSelected("BloodOn", Rules::GetGamestateInt("Gore", 1) == 1);
    RadioSelected("BloodOff", Rules::GetGamestateInt("Gore", 1) == 0);
    RadioSelected("ControllerOn", engine::Settings::GetInt("DisableController") == 0);
    RadioSelected("ControllerOff", engine::Settings::GetInt("DisableController") == 1);
    RadioSelected("FormFactorSmall", Rules::IsSmallFormFactor());
    RadioSelected("FormFactorLarge", Rules::IsLargeFormFactor());
    RadioSelected("HandednessLeft", Rules::GetHandedness() == "Left");
    RadioSelected("HandednessRight", Rules::GetHandedness() == "Right");
}

void ViewSystem::RadioSelected(std::string_view ID, bool Selected, std::string_view Type) {
    if (!List().HasChild(ID)) return;
    auto& button = List().Child<ViewGenericButton>(ID);
    const bool invisible = !Selected && Type == "Difficulty" && InDungeon();
    const bool pointedAt = &button == CurrentlySelected;
    const RadioLook& look = Selected    ? ChosenRadio
                            : invisible ? InvisibleRadio
                            : pointedAt ? PointedAtRadio
                                        : RestingRadio;
    button.Font().SetColor(look.Caption);
    button.Font().Outlined = button.Font().Shadowed = !invisible;
    button.Face().SetColor(look.Plate);
}

void ViewSystem::AfterUINavigate() {
    if (CurrentlySelected && CurrentlySelected->Parent != Panel) {
        constexpr float Lowest = -384;
        constexpr float Highest = 300;
        constexpr float RestingDistance = 200;
        if (const float y = CurrentlySelected->Position().y; y < Lowest) List().Scroll(0, -RestingDistance - y);
        if (const float y = CurrentlySelected->Position().y; y > Highest) List().Scroll(0, RestingDistance - y);
        KeepSelectionInSight();
    }
    ViewLayout(false);
}

void ViewSystem::Update() {
    SoundManager::Update();
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

}  // namespace QuillonAdventures
