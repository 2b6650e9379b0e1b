/*
 * Lays out the player's own items as cards. Populate asks StoredItems for the names that fit the
 * open tab and the class, and ShowCards turns them into cards and grid entries. A tab, a portrait
 * or a class key changes the static Tab or Class and then rebuilds the whole page. The frame, the
 * scrolling and most of the navigation come from StoreScreen.
 */
#include "ui/store/StorageView.h"

#include <algorithm>

#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "ui/framework/Controls.h"
#include "ui/town/CardPieces.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/ScreenPieces.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {
namespace {

// The names are compared with Tab in Populate, so the two must stay alike.
constexpr StoreScreen::SideTab StorageTabs[] = {
    {"Equipment", "TownBaseAtlas1,shop_icon_gear"},
    {"Consumables", "TownBaseAtlas1,shop_icon_potions"},
};

// In alphabetical order.
std::vector<std::string> StoredItems(std::initializer_list<std::string_view> types, std::string_view heroClass) {
    std::vector<std::string> items;
    for (const auto type : types) {
        for (const auto& item : Rules::GetItemsOfType(type, heroClass)) {
            // An item that turns up under two types is taken once. ShowCards makes the card's id
            // from the item's name, so a second copy would ask for the same id.
            if (!ItemBlueprint(item).HasNoinheritTag("HideFromStorage") && std::ranges::count(items, item) == 0)
                items.push_back(item);
        }
    }
    // Sorted by the displayed name without regard to case; being stable, the sort leaves items of
    // the same name in the order of their types.
    std::ranges::stable_sort(
        items, {}, [](const auto& item) { return engine::ToLower(ItemBlueprint(item).GetTag("DisplayName")); });
    return items;
}

}  // namespace

StorageView::StorageView() : StoreScreen(Tab, Class, StorageTabs) {}

void StorageView::ForgetChoices() {
    Tab = FirstTab;
    Class = FirstClass;
}

void StorageView::CreateControls() { AddFrame("Storage", "TownUIAtlas1,storagesidebar2", ByFormFactor(-343, -493), 0); }

void StorageView::OnEnabled() {
    Populate();
    EnableFancyBackground();
}

void StorageView::Populate() {
    BeginPage();
    ShowClassRow(Tab == "Equipment");
    if (Tab == "Equipment") {
        SetTitleText(Class + " Storage");
        ShowCards(StoredItems({"Weapon", "Armor", "Accessory"}, Class));
    } else if (Tab == "Consumables") {
        SetTitleText("Consumable Storage");
        ShowCards(StoredItems({"Consumable"}, Class));
        // BeginPage empties firstEntry_ and ShowCards sets it when there is a card, so empty here
        // means that nothing is stored.
        if (firstEntry_.empty()) {
            Page().Add<ViewLabel>("InfoLabel1", "Buy consumables at the shop.", Medium, TopLeft,
                                  Vector3(110, -130, -1));
        }
    }
    EndPage(false);
}

void StorageView::ShowCards(const std::vector<std::string>& items) {
    const int count = items.size(), perRow = CardsPerRow();
    const float scale = ControlScale();
    // High and close enough that two rows stand clear of the row of classes on the large screen.
    constexpr float Top = -88;
    const Vector2 step = Vector2(250, 295) * scale;

    // Never fewer rows than the cards fill: 7 cards at three a row give 1 + 7 / 3 = 3. With 6 it
    // is also 3, and the last row then holds no card.
    const int gridRows = 1 + count / perRow;
    NavGrid = GridWithTabs(gridRows, gridRows);
    for (int i = 0; i < count; ++i) {
        const std::string id = "Item_" + items[i];
        const int row = i / perRow, column = i % perRow;
        const Vector3 offset(60 + column * step.x, Top - row * step.y, 30);
        Page().Add<ItemCardControl>(id, items[i], offset, scale).Anchor = TopLeft;
        // Grouped by threes even where two cards stand side by side, so the third card still joins
        // grid row 0.
        NavGrid[i / CardsPerGridRow].push_back("BuildingPanel," + id);
    }
    // Column 0 belongs to the back button and the tabs, so the first card is at column 1.
    if (count > 0) firstEntry_ = NavGrid[0][1];
    if (count > MostCardsUnscrolled) AddScrollbar();
}

void StorageView::Update() {
    // The class is already written through the base's reference; rebuilding the page is all that
    // is left.
    if (CycleClass()) return Populate();
    AcceptSelection(false);
}

bool StorageView::OnUINavigate(std::string_view direction) {
    // On a page without cards the base finds nowhere to go and returns false; the second test
    // reports "East" as dealt with all the same.
    return StoreScreen::OnUINavigate(direction) || (GridY == 0 && direction == "East");
}

bool StorageView::OnCommand(std::string_view command) {
    if (command == "Back") {
        Manager->SetView(WorldmapView::BackTo);
        return true;
    }
    if (engine::Contains(command, "PickTab")) {
        Tab = CommandArgument(command);
        Populate();
    } else if (engine::Contains(command, "ClickClass")) {
        Class = CommandArgument(command);
        Populate();
    }
    return false;
}

}  // namespace QuillonAdventures
