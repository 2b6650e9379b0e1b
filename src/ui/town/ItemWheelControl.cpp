/*
 * Lays item cards round a drum and turns it one card at a time by arrow or swipe. SetFilters fills
 * the wheel and must run before the rest has anything to work on. From then on Turn changes the
 * choice at once, saves it and moves TargetRotation, while Update lets Rotation catch up frame by
 * frame and places the cards. The drawn position may therefore lag behind the selected index.
 */
#include "ui/town/ItemWheelControl.h"

#include <algorithm>
#include <cmath>

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

// Counted in cards, not degrees, so one step takes a quarter of a second however many cards share
// the drum.
constexpr float CardsPerSecond = 4;
// A wheel of one card has nothing to turn to: its arrows lie in shade, but solid, so that the map does not show
// through them.
constexpr Color IdleArrows{0.5f, 0.5f, 0.5f, 1};
constexpr int WheelCardRow = 1;

}  // namespace

ItemWheelControl::ItemWheelControl(ViewControlAnchor anchor, Vector3 offset, int gridY, float scale)
    : ViewControl(anchor, offset), GY(gridY), Scale(scale) {
    Width = Height = 1;
}

// All classes share one accessory.
std::string ItemWheelControl::SaveKey() const {
    // For the class Archer this gives "SelConsumableArcher", but "SelAccessory" for accessories.
    // Choices are stored under these keys, so a changed format would no longer find them.
    return "Sel" + TypeFilter + (TypeFilter == "Accessory" ? "" : ClassFilter);
}

void ItemWheelControl::SetFilters(std::string_view type, std::string_view heroClass) {
    TypeFilter = type;
    ClassFilter = heroClass;
    Clear();
    // Cards holds plain pointers to the child controls, so it has to be emptied together with
    // them.
    Cards.clear();

    auto items = Rules::GetItemsOfType(type, heroClass);
    // Consumables may be left out, so an empty list still gets one card to choose. Other types can
    // leave the wheel empty.
    if (items.empty() && type == "Consumable") items.push_back("NothingItem");
    for (const auto& item : items) {
        // Child ids are built from the item, so an item listed twice gets one card.
        if (!HasChild("ItemCard:" + item))
            Cards.push_back(&Add<ItemCardControl>("ItemCard:" + item, item, Vector3(), Scale));
    }
    // Increment divides by the number of cards, so nothing below may run on an empty wheel.
    if (Cards.empty()) return;
    AddFittings();

    const auto saved = std::ranges::find(Cards, Rules::GetGamestateString(SaveKey()), &ItemCardControl::ItemID);
    // A saved item that is no longer in the list falls back to the first card, and that card is
    // saved in its place.
    SetSelectedItem(saved == Cards.end() ? 0 : saved - Cards.begin());
    // Setting both angles makes the wheel open on the choice without spinning to it. With six
    // cards and index 2 they are -120, which brings that card to angle 0, the front.
    Rotation = TargetRotation = -selectedItem_ * Increment();
    PositionCards();
}

void ItemWheelControl::AddFittings() {
    Add<ViewGenericLabelPanel>("TextLabel", TypeFilter, 200, 80, MidCenter, Vector3(0, 2 * Lift() + 190, -600));
    const auto addArrow = [this](std::string_view id, std::string_view arrow, float x, const char* command) {
        Add<ButtonControl>(id, "TownUIAtlas1,arrow_button", MidCenter, Vector3(x, -180, -601), command + TypeFilter)
            .Add<ViewImage>("Arrow", arrow, MidCenter, Vector3(0, 10, -1));
    };
    // The type ends the command, so that of several wheels only the one with this type answers in
    // OnCommand.
    addArrow("ScrollUp", "TownUIAtlas1,arrow_up", -55, "Command-ScrollWheelUp");
    addArrow("ScrollDown", "TownUIAtlas1,arrow_down", 55, "Command-ScrollWheelDown");
}

void ItemWheelControl::SetSelectedItem(int index) {
    selectedItem_ = index;
    if (index < 0 || index >= std::ssize(Cards)) return;
    PickEquipmentView::Choose(TypeFilter, Cards[index]->ItemID);
    Rules::SetGamestateString(SaveKey(), Cards[index]->ItemID);
}

void ItemWheelControl::UpdateGrid() const {
    if (selectedItem_ < 0 || selectedItem_ >= std::ssize(Cards)) return;
    // The grid must already have this row and column, since at() does not create them.
    View->NavGrid.at(WheelCardRow).at(GY) = fmt::format("ClassPanel,{},{}", ID, Cards[selectedItem_]->ID);
}

void ItemWheelControl::Turn(int cards) {
    if (Cards.empty()) return;
    const int count = Cards.size();
    // The target is never wrapped to one turn. With five cards, going up from index 0 adds 72
    // degrees and selects (0 - 1 + 5) % 5 = 4.
    TargetRotation -= cards * Increment();
    SetSelectedItem((selectedItem_ + cards + count) % count);
    UpdateGrid();
}

bool ItemWheelControl::OnCommand(std::string_view command) {
    const bool up = command == "ScrollWheelUp" + TypeFilter;
    if (!up && command != "ScrollWheelDown" + TypeFilter) return false;
    Turn(up ? -1 : 1);
    return true;
}

void ItemWheelControl::OnSwipe(std::string_view command, engine::SwipeDirection direction) {
    // The swipe names the card it fell on, and a wheel that does not own that card ignores it.
    const auto swiped = [&](const ItemCardControl* card) { return CommandOf(card->Command) == command; };
    if (std::ranges::none_of(Cards, swiped)) return;
    if (direction == engine::SwipeDirection::Up) Turn(-1);
    if (direction == engine::SwipeDirection::Down) Turn(1);
}

void ItemWheelControl::Update() {
    if (Cards.empty()) return;
    const Color arrows = Cards.size() > 1 ? Colors::White : IdleArrows;
    for (const auto path : {"ScrollUp", "ScrollUp,Arrow", "ScrollDown", "ScrollDown,Arrow"}) {
        const engine::Object face = FindPath(path)->Element("ButtonFace");
        if (auto* drawable = face ? face.Get<engine::Drawable>() : nullptr) drawable->SetColor(arrows);
    }

    const float step = Increment() * CardsPerSecond * engine::Time::Delta();
    // remainder gives the short way round, from -180 to 180: from 0 to a target of -288 it is 72
    // forwards. The last step lands exactly on the target, so no error builds up.
    const float left = std::remainder(TargetRotation - Rotation, 360.0f);
    Rotation = std::abs(left) <= step ? TargetRotation : Rotation + std::copysign(step, left);
    PositionCards();
}

// Cards shrink as they turn away from the front and are gone on the drum's far side: the neighbours of the front card
// stand above and below it at half size. The screen cuts them at the edges of the wheels' column.
void ItemWheelControl::PositionCards() {
    for (std::size_t i = 0; i < Cards.size(); ++i) {
        const float angle = (Rotation + i * Increment()) * engine::Pi / 180;
        // A card at 60 degrees has size 0.5; from 90 degrees on the cosine is not above zero and
        // max holds the size at 0.
        const float size = std::max(0.0f, std::cos(angle));
        Cards[i]->Offset = {0, Radius * std::sin(angle) + Lift(), -Radius * std::cos(angle) - Radius};
        Cards[i]->Element("ButtonFace").SetLocalScale({size, size, 1});
    }
    InternalLayout();
}

}  // namespace QuillonAdventures
