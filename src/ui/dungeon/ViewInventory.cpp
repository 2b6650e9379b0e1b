/*
 * Shows a card for each filled equipment slot, in a centred row above a Back button. EnterView
 * builds the cards anew from EquipmentSlots and OnCommand clears them on the way back to the
 * dungeon, so a changed item shows at the next visit. Update turns an accept press into a command
 * for OnCommand, unless SendInfoCommand has taken it.
 */
#include "ui/dungeon/ViewInventory.h"

#include <algorithm>

#include "dungeon/run/EquipmentSlots.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

void ViewInventory::EnterView() {
    Panel->ClearChildrenOnly();
    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark");
    const float spacing = ByFormFactor(300, 340);
    const auto cards = std::ranges::count_if(EquipmentSlots(), [](const auto& slot) { return !slot.Worn.empty(); });
    // The row starts one step left of its first card, because the loop steps before it places: at
    // spacing 300, three cards start from -600 and land at -300, 0 and 300.
    Vector3 place{-spacing * (cards + 1) / 2, ByFormFactor(60, 110), 0};
    NavGrid = {{}, {"", "Back", ""}};
    for (const EquipmentSlot& slot : EquipmentSlots()) {
        NavGrid.front().emplace_back(slot.Worn.empty() ? "" : slot.Name);
        if (slot.Worn.empty()) continue;
        place.x += spacing;
        // The caption only names the slot: a tap on the card, or accepting it, turns it over.
        Add<ItemCardControl>(slot.Name, slot.Worn, MidCenter, place, slot.Name, "", "_flip", ByFormFactor(1.25f, 1.4f));
    }
    Add<ViewGenericButton>("Back", "Back", ByFormFactor(280, 400), ByFormFactor(84, 125), BotCenter, Vector3(0, 24, 0),
                           "Command-Back");
    InternalLayout();
}

void ViewInventory::AfterEnterView() { SelectDefault("Back"); }

bool ViewInventory::OnUINavigate(std::string_view direction) {
    // Back stands in the middle column, so below an outer card the grid has a hole; going down
    // leads to Back from whichever column.
    if (direction != "South" || GridX != 0) return false;
    Select("Back", true);
    return true;
}

void ViewInventory::Update() {
    if (!InputManager::AcceptDown() || SendInfoCommand(*this)) return;
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

// Escape closes the inventory whatever "Back" is bound to.
bool ViewInventory::AnyKeyDown() {
    if (!InputManager::GetKeyDown(engine::Key::Escape)) return false;
    Manager->FireCommand("Back");
    return true;
}

bool ViewInventory::OnCommand(std::string_view command) {
    if (command != "Back") return false;
    Manager->SetView("Dungeon");
    Panel->ClearChildrenOnly();
    return true;
}

}  // namespace QuillonAdventures
