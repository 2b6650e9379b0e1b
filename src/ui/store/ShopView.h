#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/store/StoreScreen.h"

namespace QuillonAdventures {

// Sells hero upgrades, each class's gear, and consumables, all for gold.
class ShopView : public StoreScreen {
public:
    // What the shop was left on, which it opens on again until the game quits.
    static constexpr const char* FirstClass = "Farmer";
    static constexpr const char* FirstTab = "Skills";
    static inline std::string Class = FirstClass;
    static inline std::string Tab = FirstTab;  // or "Equipment" or "Consumables"; anything else is an empty page
    static inline bool bSkipNextScrollReset = false;
    // As the game starts.
    static void ForgetChoices();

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
