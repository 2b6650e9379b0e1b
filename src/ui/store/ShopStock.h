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

// Negative, 0 or positive as x is cheaper than y, as dear or dearer; no price counts as 0.
int ComparePrice(const ActorBlueprint& x, const ActorBlueprint& y);
// The shop's order: weapons, then armour, then the rest, each cheapest first. An item that is both a weapon and
// armour goes by its price among either.
int ShopOrder(const ActorBlueprint& x, const ActorBlueprint& y);

// The unlocked items that the player lacks: weapons, then armour, then the rest, each cheapest first.
std::vector<std::string> Equipment(std::string_view heroClass);
std::vector<std::string> Consumables();

}  // namespace ShopStock

}  // namespace QuillonAdventures
