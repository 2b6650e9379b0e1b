#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

struct BuildingOffer;

// The reward from a dungeon's gold chest: a building with its class, or an item. One must be taken.
class ViewPickReward : public View {
public:
    static inline std::string Dungeon;  // a base id or "Special:Christmas"; set before entering

    static std::optional<std::string> RollRandomItem();

    void EnterView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    void OfferBuildings(const std::vector<const BuildingOffer*>& offers);
    void OfferItems(const std::vector<std::string>& items);
    void TakeBuilding(const BuildingOffer& offer);
    void TakeItem(const std::string& item);
    void Finish();
};

}  // namespace QuillonAdventures
