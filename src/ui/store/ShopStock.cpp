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
        engine::Guarded(id + " exception: ", [&] {
            const ActorBlueprint& item = ItemBlueprint(id);
            const bool forSale = belongs(item) && PriceOf(item) && !Rules::HasItem(id);
            if (forSale && std::ranges::count(stock, &item) == 0) stock.push_back(&item);
        });
    }
    std::ranges::stable_sort(stock, {}, [](const ActorBlueprint* item) {
        const int shelf = item->HasTag("IsWeapon") ? 0 : item->HasTag("IsArmor") ? 1 : 2;
        return std::pair(shelf, *PriceOf(*item));
    });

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
        if (std::exchange(isFirst, false)) first = amount;
        if (fields[0] == "Gold" && amount) gold = amount;
    }
    return gold ? gold : first;
}

std::vector<std::string> Equipment(std::string_view heroClass) {
    return Stock([&](const ActorBlueprint& item) {
        const std::string user = item.GetTag("Class");
        return user == heroClass || (user == "*" && !item.HasTag("IsConsumable"));
    });
}

std::vector<std::string> Consumables() {
    return Stock(
        [](const ActorBlueprint& item) { return item.HasTag("IsConsumable") && item.GetTag("Class", "*") == "*"; });
}

}  // namespace ShopStock

}  // namespace QuillonAdventures
