/*
 * Sets the item worn against the item found and carries out the player's choice. SetNewItem has to
 * run before the view is entered, since it also settles the old item. Without a blueprint for that
 * one, EnterView builds no cards and AfterEnterView equips the find; otherwise commands lead from
 * Update through OnCommand to Choose, or to Reroll while the lucky coin offers it.
 */
#include "ui/dungeon/ViewPickGear.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/EquipmentSlots.h"
#include "frontend/Platform.h"
#include "presentation/SoundManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

void ViewPickGear::SetNewItem(std::string_view item) {
    NewItem_ = item;
    NewItemBlueprint = ActorFactory::GetBlueprint(item);
    // What an earlier find compared with must not stand in for a slot that this one does not name.
    OldItem_ = NoItem;
    OldItemBlueprint = nullptr;
    for (const EquipmentSlot& slot : EquipmentSlots()) {
        if (NewItemBlueprint && NewItemBlueprint->HasTag(slot.Tag)) SetOldItem(slot.Worn);
    }
}

void ViewPickGear::SetOldItem(std::string_view item) {
    Log::Info("setting old item {}", item);
    OldItemBlueprint = ActorFactory::FindBlueprint(item);
    OldItem_ = OldItemBlueprint ? item : NoItem;
}

void ViewPickGear::EnterView() {
    constexpr float FlipDelay = 1, CardX = 190;
    Panel->ClearChildrenOnly();
    MetricsManager::LogEvent("EquipmentChoice:Old:" + OldItem_);
    MetricsManager::LogEvent("EquipmentChoice:New:" + NewItem_);
    if (!OldItemBlueprint) return;
    // Counts the entries since the last choice. The first makes it 1, and the old card offers a
    // reroll; Reroll leaves it alone, so the next entry makes it 2 and the card says "Keep Old".
    // Choose sets it back to 0. The captions below read it, so it must be raised before them.
    if (AdventureController::Player()->HasPart("AccessorymodLuckyCoin")) ++LuckyCoinState;

    Add<ViewBackground>("ViewBackground", "TownUIAtlas1,BackDark");
    const auto addCard = [&](const char* id, const std::string& item, float x, const char* caption,
                             const char* command) {
        auto& card = Add<ItemCardControl>(id, item, MidCenter, Vector3(x, ByFormFactor(30, 100), 0), caption, command,
                                          "", ByFormFactor(1.25f, 1.5f));
        // Shown by its face, then turned to what it does, unless the player has turned it already.
        card.After(FlipDelay, [&card] {
            if (!card.Flipped) card.Flip();
        });
    };
    addCard("PickOld", OldItem_, -CardX, LuckyCoinState == 1 ? "Reroll" : "Keep Old", "TapCommand{nopunch}-UseOld");
    addCard("PickNew", NewItem_, CardX, "Use New", "TapCommand{nopunch}-UseNew");
    InternalLayout();
}

// With nothing to compare, the find is put on at once and shown off.
void ViewPickGear::AfterEnterView() {
    if (!OldItemBlueprint) {
        // Choose equips the find and switches to the dungeon, so the inventory has to be opened
        // after it, both to be the view that stays and to show the new item.
        Choose(true);
        Manager->SetView("Inventory");
        return;
    }
    NavGrid = {{"PickOld", "PickNew"}, {"PickOld,BuyButton", "PickNew,BuyButton"}};
    SelectDefault("PickNew,BuyButton");
}

void ViewPickGear::Update() {
    if (!InputManager::AcceptDown() || SendInfoCommand(*this)) return;
    if (const auto command = AcceptedCommand()) OnCommand(*command);
}

bool ViewPickGear::OnCommand(std::string_view command) {
    if (command == "UseNew") {
        Choose(true);
    } else if (command == "UseOld") {
        LuckyCoinState == 1 ? Reroll() : Choose(false);
    }
    return false;
}

void ViewPickGear::Reroll() {
    // Nothing is equipped and "PickedItem" is not set, as the choice is still to be made on the
    // new loot.
    Manager->SetView("Dungeon");
    SoundManager::PlaySound("Harp");
    AdventureController::Controller()->SpawnLoot(*AdventureController::Player()->CurrentCell(), 0, "Chest");
}

void ViewPickGear::Choose(bool useNew) {
    LuckyCoinState = 0;
    MetricsManager::LogEvent("EquipmentChoice:Selected:" + (useNew ? "New:" + NewItem_ : "Old:" + OldItem_));
    SoundManager::PlaySound("Clang2");
    Manager->SetView("Dungeon");
    Panel->ClearChildrenOnly();
    if (useNew) AdventureController::Controller()->Equip(NewItem_, true);
    // Set for either choice: keeping the old item counts as well.
    Rules::SetGamestateInt("PickedItem", 1);
}

}  // namespace QuillonAdventures
