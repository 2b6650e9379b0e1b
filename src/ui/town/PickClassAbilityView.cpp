/*
 * Offers the two abilities of one level as large tiles and stores the one picked. Level and
 * SelectedClass must be set before the view is entered, as the whole panel is built from them at
 * that moment. Each tile sends a command that ends in its letter; the view's OnCommand reads the
 * letter, records the choice and goes back to the town.
 */
#include "ui/town/PickClassAbilityView.h"

#include "core/Rules.h"
#include "heroes/ClassManager.h"
#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

void PickClassAbilityView::EnterView() {
    // The controls of the last visit are dropped, since title and tiles depend on the class and
    // level of this one.
    Panel->Clear();
    AddTitleBar(*this);
    Add<ViewLabel>("TitleText", fmt::format("Select your level {} {} ability.", Level, SelectedClass), Medium,
                   TopCenter, Vector3(0, -20, 0))
        .SetBrown()
        .SetFontScale(Rules::IsSmallFormFactor() ? 1.25f : 1);
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark", 5);

    auto& options = Add<ViewPanel>("ClassPanel", ViewPanelScrolling::Neither, TopCenter, Vector3(0, -170, 0));
    options.Add<ClassAbilityTileControl>("PickOptionA", SelectedClass, Level, "A", TopCenter, Vector3(0, 0, 0));
    // With tiles 300 apart, a gap of 120 remains between them on a desktop and 60 on a phone.
    options.Add<ClassAbilityTileControl>("PickOptionB", SelectedClass, Level, "B", TopCenter, Vector3(0, -300, 0));
    InternalLayout();
}

void PickClassAbilityView::AfterEnterView() {
    // The paths repeat the ids given in EnterView, and have to change with them.
    NavGrid = {{"ClassPanel,PickOptionA"}, {"ClassPanel,PickOptionB"}};
    SelectDefault("ClassPanel,PickOptionA");
}

void PickClassAbilityView::Update() {
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

bool PickClassAbilityView::OnCommand(std::string_view command) {
    // "SelectOptionB" leaves "B". Without the prefix, or with another ending, the comparison fails
    // and nothing is stored.
    const auto version = engine::AfterPrefix(command, "SelectOption");
    if (version == "A" || version == "B") {
        ClassManager::SetSelectedAbility(SelectedClass, Level, *version);
        Manager->SetView("Town");
    }
    return false;
}

ClassAbilityTileControl::ClassAbilityTileControl(std::string_view heroClass, int level, std::string_view version,
                                                 ViewControlAnchor anchor, Vector3 offset)
    : ViewControl(anchor, offset),
      Class(heroClass),
      Level(level),
      Version(version),
      Command("Command-SelectOption" + Version) {
    // Accepting the selected tile thus does the same as pressing its plate.
    SelectedCommand = Command;
}

// A phone shows the interface at a desktop's size in units on a far smaller screen, so it letters the tile larger and
// gives the description room for a second line.
void ClassAbilityTileControl::Create() {
    const bool phone = Rules::IsSmallFormFactor();
    const float nameScale = phone ? 1.3f : 1, textScale = phone ? 1.5f : 1;
    Width = 800;
    Height = phone ? 240 : 180;
    const AbilityInfo* ability = ClassManager::GetAbilityInfo(Class, Level, Version);
    // A missing ability still gets a tile with a made-up name, such as "Archer level 5 option A",
    // and can be picked.
    const std::string name = ability ? ability->Name : fmt::format("{} level {} option {}", Class, Level, Version);
    Add<BorderControl>("Plate", AssetManager::GenericDialogInstance(), MidCenter, Vector3(0, 0, 1), Command, Width,
                       Height);
    Add<ViewLabel>("Name", name, Medium, TopCenter, Vector3(0, -28, -1)).SetBrown().SetFontScale(nameScale);
    Add<ViewLabel>("Text", ability ? ability->Description : "no ability defined yet", Small, MidCenter,
                   Vector3(0, -32, -2), (Width - 80) / textScale)
        .SetDarkBrown()
        .SetFontScale(textScale);
}

}  // namespace QuillonAdventures
