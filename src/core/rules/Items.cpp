/*
 * Keeps the player's equipment, consumables and unlocks as texts in the current game's save.
 * Equipment and unlocks are split afresh from their text on each call, while consumables go
 * through a SavedList, which reads them once for each game and is written whole after a change.
 * The item queries look the saved ids up among the blueprints, whose tags give type, class and
 * description; the weapon queries look at the parts on the hero instead.
 */
#include "core/rules/Items.h"

#include <algorithm>
#include <initializer_list>

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/SavedList.h"

namespace QuillonAdventures::Rules {
namespace {

using Stock = std::pair<std::string, int>;

// Takes exactly two fields: "Potion:3" gives {"Potion", 3}, while "Potion", "Potion:x" or an id
// with a ':' of its own gives none, and SavedList then skips the entry with a warning.
std::optional<Stock> ReadStock(const std::vector<std::string>& fields) {
    const std::optional<int> count = fields.size() == 2 ? engine::TryParseInt(fields[1]) : std::nullopt;
    if (!count) return std::nullopt;
    return Stock{fields[0], *count};
}

std::string WriteStock(const Stock& stock) { return fmt::format("{}:{}", stock.first, stock.second); }

SavedList<Stock> Consumables("ConsumableInventory", ':', ReadStock, WriteStock);

std::vector<std::string> SavedIds(std::string_view key, char separator) {
    return engine::SplitNonEmpty(GetGamestateString(key), separator);
}

// Adds an id once: with "A,B" saved, "C" makes it "A,B,C", and "B" again writes nothing. An id
// must hold no ',', or it would be read back as two.
void Unlock(std::string_view key, std::string_view id) {
    std::vector<std::string> ids = SavedIds(key, ',');
    if (std::ranges::count(ids, id) > 0) return;
    ids.emplace_back(id);
    SetGamestateString(key, engine::Join(ids, ","));
}

bool IsUsableBy(const ActorBlueprint& item, std::string_view heroClass) {
    // An item without a Class tag counts as "*", open to every class.
    const std::string classes = item.GetTag("Class", "*");
    return classes == "*" || engine::Contains(classes, heroClass);
}

bool HeroHasAnyPart(std::initializer_list<std::string_view> parts) {
    const Actor* hero = IPart::Player();
    return hero && std::ranges::any_of(parts, [hero](std::string_view part) { return hero->HasPart(part); });
}

}  // namespace

void AddItem(std::string_view item) {
    // The separator goes in front: "~Sword1" and "Bow1" give "~Sword1~Bow1". SavedIds drops the
    // empty piece before the first.
    if (!HasItem(item))
        SetGamestateString("ItemInventory", fmt::format("{}~{}", GetGamestateString("ItemInventory"), item));
}

bool HasItem(std::string_view item) { return std::ranges::count(SavedIds("ItemInventory", '~'), item) > 0; }

std::vector<std::string> GetItemsOfType(std::string_view type, std::string_view heroClass) {
    if (type != "Weapon" && type != "Armor" && type != "Accessory" && type != "Consumable") return {};
    const std::string kindTag = fmt::format("Is{}", type);
    std::vector<std::string> items = SavedIds("ItemInventory", '~');
    std::erase_if(items, [&](const std::string& id) {
        // An id whose blueprint is not found is left out of the answer but stays in the save.
        const ActorBlueprint* item = ActorFactory::FindBlueprint(id);
        return !item || !item->HasTag(kindTag) || !IsUsableBy(*item, heroClass);
    });
    return items;
}

std::string GetItemDescription(std::string_view id) {
    const ActorBlueprint* item = ActorFactory::FindBlueprint(id);
    if (!item) return "<unknown item>";
    // The first of these tags that names a registered part with a GetText wins over the plain Text
    // tag.
    for (const std::string_view tag : {"ArmorPart", "WeaponPart", "AccessoryPart"}) {
        const PartInfo* mod = PartRegistry::Find(item->GetTag(tag));
        if (mod && mod->GetText) return mod->GetText();
    }
    return item->GetTag("Text", "A hideous specimen.");
}

std::vector<std::pair<std::string, int>> ConsumableInventory() { return Consumables.Entries(); }

int GetConsumableCount(std::string_view item) {
    const Stock* stock = Consumables.Find(&Stock::first, item);
    return stock ? stock->second : 0;
}

void AddConsumable(std::string_view item, int count) {
    // Find points into the list itself, so the sum lands in the entry that is saved below.
    if (Stock* stock = Consumables.Find(&Stock::first, item)) {
        stock->second = SaturatedSum(stock->second, count);
    } else {
        Consumables.Entries().emplace_back(item, count);
    }
    SaveConsumables();
}

void SaveConsumables() { Consumables.Save(); }

std::vector<std::string> UnlockedItems() { return SavedIds("UnlockedItems", ','); }

std::vector<std::string> UnlockedVillagers() { return SavedIds("UnlockedVillagers", ','); }

void UnlockItem(std::string_view item) {
    Log::Info("Unlocking item: {}", item);
    Unlock("UnlockedItems", item);
}

void UnlockVillager(std::string_view villager) {
    Log::Info("Unlocking Villager: {}", villager);
    Unlock("UnlockedVillagers", villager);
}

bool HasFreezingWeaponEquipped() {
    return HeroHasAnyPart({"WeaponmodBitingFrost", "WeaponmodFreezing", "WeaponmodFrostbarb"});
}

bool HasFlamingWeaponEquipped() {
    return HeroHasAnyPart({"WeaponmodFireWhip", "WeaponmodFlaming", "WeaponmodDancingFlames"});
}

}  // namespace QuillonAdventures::Rules
