/*
 * Reads cost text such as "Gold:100,Jewel:2" and compares it with, or takes it from, resources
 * kept as gamestate numbers under their own names. CheckResources spends nothing and UseResources
 * checks nothing, so a purchase needs the first and then the second, with the same bItem, or the
 * price checked may differ from the price taken. Upgrade levels are stored the same way, and the
 * "CHEAP" one lowers the gold price of items.
 */
#include "core/rules/Economy.h"

#include <cmath>

#include "core/Prelude.h"
#include "core/rules/SaveSlots.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr float DiscountPerLevel = 0.1f;

struct Price {
    std::string Resource;
    int Amount;
};

// The discount touches only Gold, and only for items: at level 4, "Gold:100,Jewel:2" costs 61 gold
// and still 2 jewels.
Price ReadPrice(const std::string& entry, bool bItem) {
    const std::vector<std::string> fields = engine::Split(entry, ':');
    const std::optional<int> amount = fields.size() > 1 ? engine::TryParseInt(fields[1]) : std::nullopt;
    if (!amount) throw engine::Error("\"{}\" is not a cost such as \"Gold:10\"", entry);
    return {fields[0], bItem && fields[0] == "Gold" ? AdjustGoldCost(*amount) : *amount};
}

}  // namespace

int GetResource(std::string_view id, int fallback) { return GetGamestateInt(id, fallback); }

void SetResource(std::string_view id, int amount) { SetGamestateInt(id, amount); }

void AddResource(std::string_view id, int amount) { AddGamestateInt(id, amount); }

// Stops at the first resource that falls short, so one dialog appears at most. An empty cost is
// always affordable.
bool CheckResources(std::string_view cost, bool silent, bool bItem) {
    for (const std::string& entry : engine::SplitNonEmpty(cost, ',')) {
        const Price price = ReadPrice(entry, bItem);
        if (GetResource(price.Resource) >= price.Amount) continue;
        if (ViewManager* views = ViewManager::Manager; views && !silent) {
            const std::string lacking =
                price.Resource == "Jewel" || price.Resource == "Ingot" ? price.Resource + "s" : price.Resource;
            views->ShowDialog(fmt::format("You don't have enough {}.", engine::ToLower(lacking)),
                              "Insufficient Resources");
        }
        return false;
    }
    return true;
}

void UseResources(std::string_view cost, bool bItem) {
    for (const std::string& entry : engine::SplitNonEmpty(cost, ',')) {
        const Price price = ReadPrice(entry, bItem);
        Log::Info("Using {} {}", price.Amount, price.Resource);
        AddResource(price.Resource, -price.Amount);
    }
}

// Shows the first entry alone, at its price before any discount.
std::string ReadableCost(std::string_view cost) {
    const std::vector<std::string> entries = engine::SplitNonEmpty(cost, ',');
    if (entries.empty()) return "nothing";
    const Price price = ReadPrice(entries.front(), false);
    return fmt::format("{} {}", price.Amount, price.Resource);
}

// Prices depend on this being single precision: at level 4, 100 gold becomes 61.
int AdjustGoldCost(int cost) {
    // At level 4 the factor lands just above 0.6, so the product is just over 60 and ceil lifts it
    // to 61. The clamp keeps the price from going negative: from level 10 on it is 0.
    const float factor = 1 - static_cast<float>(GetUpgradeLevel("CHEAP")) * DiscountPerLevel;
    return static_cast<int>(std::ceil(engine::Clamp01(factor) * static_cast<float>(cost)));
}

int GetUpgradeLevel(std::string_view upgrade) { return GetGamestateInt(fmt::format("UPG_{}", upgrade)); }

// Replaces the level and does not add to it.
int SetUpgradeLevel(std::string_view upgrade, int level) {
    SetGamestateInt(fmt::format("UPG_{}", upgrade), level);
    return level;
}

}  // namespace QuillonAdventures::Rules
