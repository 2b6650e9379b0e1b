#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuillonAdventures::Rules {

// Owned equipment.
void AddItem(std::string_view item);
bool HasItem(std::string_view item);

// The owned items of a type ("Weapon", "Armor", "Accessory" or "Consumable") that a class may use, oldest first.
std::vector<std::string> GetItemsOfType(std::string_view type, std::string_view heroClass);
std::string GetItemDescription(std::string_view item);

// Ids and counts, oldest first. A count may be 0.
std::vector<std::pair<std::string, int>> ConsumableInventory();
int GetConsumableCount(std::string_view item);
void AddConsumable(std::string_view item, int count);
void SaveConsumables();

// What the shop offers, and who may live in the town.
std::vector<std::string> UnlockedItems();
std::vector<std::string> UnlockedVillagers();
void UnlockItem(std::string_view item);
void UnlockVillager(std::string_view villager);

bool HasFreezingWeaponEquipped();
bool HasFlamingWeaponEquipped();

}  // namespace QuillonAdventures::Rules
