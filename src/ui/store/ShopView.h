#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/store/StoreScreen.h"

namespace QuillonAdventures {

// Sells hero upgrades, each class's gear, and consumables, all for gold.
class ShopView : public StoreScreen {
public:
    static inline std::string Class = "Farmer";
    static inline std::string Tab = "Skills";  // or "Equipment" or "Consumables"; anything else is an empty page
    static inline bool bSkipNextScrollReset = false;

    ShopView();

    void Populate(bool keepScroll);

    void CreateControls() override;
    void OnEnabled() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

protected:
    float RestingHeight() const override { return Tab == "Equipment" || Tab == "Consumables" ? 0 : 200; }

private:
    void ShowUpgrades();
    void ShowItems(const std::vector<std::string>& items);
    void BuyItem(const std::string& item);
    void BuyUpgrade(const std::string& upgrade);
};

}  // namespace QuillonAdventures
