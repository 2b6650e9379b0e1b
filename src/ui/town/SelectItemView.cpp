#include "ui/town/SelectItemView.h"

#include "core/Rules.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

namespace {

// The row lies on the framed plate of the other screens of cards, which hides the town; the dark veil stays behind
// it, where it shows nothing.
constexpr float VeilBehindThePlate = 600;
// Room between the frame and the first card.
constexpr float CardsInsideFrame = 24;

}  // namespace

void SelectItemView::CreateControls() {
    AddTitleBar(*this);
    Add<ViewLabel>("TitleText", "", Medium, TopCenter, Vector3(0, -20, 0)).SetBrown();
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark", VeilBehindThePlate);
    Add<ButtonControl>("BackButton", "TownUIAtlas1,BackButton", TopLeft, Vector3(20, -20, 0), "Command-Back");
    auto& row = Add<ViewPanel>("ClassPanel", ViewPanelScrolling::Horizontal, TopCenter);
    row.Height = 400;
    row.FrameMargins = FancyFrameInside;
}

void SelectItemView::EnterView() {
    constexpr float FirstCard = -400, CardStep = 300;
    auto& row = Child<ViewPanel>("ClassPanel");
    row.Clear();
    Child<ViewLabel>("TitleText").SetText("Select " + TypeFilter);

    float x = FirstCard;
    for (const auto& item : Rules::GetItemsOfType(TypeFilter, PickClassView::SelectedClass)) {
        if (row.HasChild("PickItem:" + item)) continue;
        auto& card = row.Add<ItemCardControl>("PickItem:" + item, item, Vector3(x, -100, 0));
        // On a narrow screen the first card would stand on the frame: the row moves in.
        if (x == FirstCard) {
            const float overlap =
                FancyFrameInside.left + CardsInsideFrame - (ViewControl::ScreenWidth() / 2 + x - card.Width / 2);
            x += std::max(0.0f, overlap);
            card.Offset.x = x;
        }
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
