/*
 * Picks and sorts the items that the shop offers. Equipment and Consumables each hand a test to
 * Stock, which walks the unlocked items and keeps those that pass, have a price and are not yet
 * owned. Prices are read from the item's tag at each call, so nothing here has to be refreshed
 * after a purchase.
 */
#include "ui/store/ShopStock.h"

#include <algorithm>

#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "ui/town/CardPieces.h"

namespace QuillonAdventures {

namespace ShopStock {
namespace {

template <class Predicate>
std::vector<std::string> Stock(Predicate belongs) {
    std::vector<const ActorBlueprint*> stock;
    for (const auto& id : Rules::UnlockedItems()) {
        // The push_back is the last step under the guard, so an item whose lookup or price throws
        // has not entered the stock.
        engine::Guarded(id + " exception: ", [&] {
            const ActorBlueprint& item = ItemBlueprint(id);
            const bool forSale = belongs(item) && PriceOf(item) && !Rules::HasItem(id);
            // Compared by address: two ids that lead to one blueprint put it on the shelf once.
            if (forSale && std::ranges::count(stock, &item) == 0) stock.push_back(&item);
        });
    }
    // The shop order need not be transitive (a weapon that is also armour goes by price among both), which a
    // library sort does not allow; an insertion sort asks for nothing more than the order of two neighbours.
    for (auto next = stock.begin(); next != stock.end(); ++next) {
        // Strictly less than 0, so items of equal rank keep the order in which they were unlocked
        // in the list.
        for (auto at = next; at != stock.begin() && ShopOrder(**at, **std::prev(at)) < 0; --at)
            std::iter_swap(at, std::prev(at));
    }

    std::vector<std::string> ids;
    for (const ActorBlueprint* item : stock) ids.push_back(item->Name);
    return ids;
}

}  // namespace

std::optional<int> PriceOf(const ActorBlueprint& item) {
    std::optional<int> gold, first;
    bool isFirst = true;
    for (const auto& piece : engine::Split(item.GetTag("StorePrice"), ';')) {
        const auto fields = engine::Split(piece, ':');
        if (fields.size() < 2) continue;
        const auto amount = engine::TryParseInt(fields[1]);
        // A piece without a colon was skipped above and does not use up the first place.
        // "Gems:5;Gold:100" costs 100, and "Gems:5" alone costs 5.
        if (std::exchange(isFirst, false)) first = amount;
        if (fields[0] == "Gold" && amount) gold = amount;
    }
    return gold ? gold : first;
}

int ComparePrice(const ActorBlueprint& x, const ActorBlueprint& y) {
    return PriceOf(x).value_or(0) - PriceOf(y).value_or(0);
}

int ShopOrder(const ActorBlueprint& x, const ActorBlueprint& y) {
    // A shared shelf is looked for before the shelves are told apart, and that is what can make a
    // circle: a weapon at 30 goes before armour at 10, that armour before an item that is both at
    // 20, and that item before the weapon.
    for (const auto shelf : {"IsWeapon", "IsArmor"}) {
        if (x.HasTag(shelf) && y.HasTag(shelf)) return ComparePrice(x, y);
    }
    for (const auto shelf : {"IsWeapon", "IsArmor"}) {
        if (x.HasTag(shelf) != y.HasTag(shelf)) return x.HasTag(shelf) ? -1 : 1;
    }
    return ComparePrice(x, y);
}

std::vector<std::string> Equipment(std::string_view heroClass) {
    return Stock([&](const ActorBlueprint& item) {
        const std::string user = item.GetTag("Class");
        // A consumable for everyone is left to Consumables, but one made for this very class is
        // listed with its gear.
        return user == heroClass || (user == "*" && !item.HasTag("IsConsumable"));
    });
}

std::vector<std::string> Consumables() {
    // A consumable without a "Class" tag counts as meant for everyone.
    return Stock(
        [](const ActorBlueprint& item) { return item.HasTag("IsConsumable") && item.GetTag("Class", "*") == "*"; });
}

}  // namespace ShopStock

}  // namespace QuillonAdventures
