#pragma once

#include <array>
#include <string>
#include <string_view>

// Resources are "Gold", "Jewel", "Lumber", "Ore", "Ingot" and "Planks". A cost lists them: "Gold:250,Jewel:10".
namespace QuillonAdventures::Rules {

// The resources in which buildings are priced.
inline const std::array<std::string, 2> Resources{"Gold", "Jewel"};

int GetResource(std::string_view id, int fallback = 0);
void SetResource(std::string_view id, int amount);
void AddResource(std::string_view id, int amount);

// bItem marks a shop price, whose gold is lowered by AdjustGoldCost. Both throw on a malformed cost.
// CheckResources tells the player of a shortfall unless silent; UseResources pays without checking.
bool CheckResources(std::string_view cost, bool silent = false, bool bItem = false);
void UseResources(std::string_view cost, bool bItem = false);

// The first entry in words: "10 Jewel", or "nothing".
std::string ReadableCost(std::string_view cost);

// A gold price after the "CHEAP" upgrade.
int AdjustGoldCost(int cost);

// The most stars that a hero upgrade has in the shop.
constexpr int TopUpgradeLevel = 5;

// The saved level, which a load holds within 0 to TopUpgradeLevel; what is scaled by it holds its own sums within
// range, since a test or the console may set any.
int GetUpgradeLevel(std::string_view upgrade);
int SetUpgradeLevel(std::string_view upgrade, int level);

}  // namespace QuillonAdventures::Rules
