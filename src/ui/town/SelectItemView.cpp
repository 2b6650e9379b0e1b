#include "ui/town/SelectItemView.h"

#include "core/Rules.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

void SelectItemView::CreateControls() {
    AddTitleBar(*this);
    Add<ViewLabel>("TitleText", "", Medium, TopCenter, Vector3(0, -20, 0)).SetBrown();
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark", 20);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,BackButton", TopLeft, Vector3(20, -20, 0), "Command-Back");
    Add<ViewPanel>("ClassPanel", ViewPanelScrolling::Horizontal, TopCenter).Height = 400;
}

void SelectItemView::EnterView() {
    constexpr float FirstCard = -400, CardStep = 300;
    auto& row = Child<ViewPanel>("ClassPanel");
    row.Clear();
    Child<ViewLabel>("TitleText").SetText("Select " + TypeFilter);

    float x = FirstCard;
    for (const auto& item : Rules::GetItemsOfType(TypeFilter, PickClassView::SelectedClass)) {
        if (row.HasChild("PickItem:" + item)) continue;
        row.Add<ItemCardControl>("PickItem:" + item, item, Vector3(x, -100, 0));
        row.Add<ViewButtonLabel>("PickItemText:" + item, item, Medium, MidCenter, Vector3(x, -280, 0),
                                 "TapCommand-Pick:ItemCard:" + item);
        x += CardStep;
    }
    row.ScrollMin = std::min(0.0f, CardStep - x);
    InternalLayout();
}

bool SelectItemView::OnCommand(std::string_view command) {
    const auto pieces = engine::Split(command, ':');
    if (engine::Contains(command, "ItemCard") && pieces.size() > 2) {
        PickEquipmentView::Choose(TypeFilter, pieces[2]);
    } else if (command != "Back") {
        return false;
    }
    Manager->SetView("PickEquipment");
    return true;
}

}  // namespace QuillonAdventures
