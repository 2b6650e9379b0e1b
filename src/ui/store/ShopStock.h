#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

class ActorBlueprint;

// What the shop sells, and for how much.
namespace ShopStock {

// In gold, before any discount: the last "Gold" piece of the tag "StorePrice", or else its first amount.
// An item without either is not for sale.
std::optional<int> PriceOf(const ActorBlueprint& item);

// The unlocked items that the player lacks: weapons, then armour, then the rest, each cheapest first.
std::vector<std::string> Equipment(std::string_view heroClass);
std::vector<std::string> Consumables();

}  // namespace ShopStock

}  // namespace QuillonAdventures
