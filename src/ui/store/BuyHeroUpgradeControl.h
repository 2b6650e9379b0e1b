#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/rules/Economy.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A hero upgrade in the shop: its level in stars, the price of the next, and what it does.
class BuyHeroUpgradeControl : public ViewControl {
public:
    static constexpr int TopLevel = Rules::TopUpgradeLevel;
    static constexpr std::array<int, TopLevel + 1> Costs{750, 1500, 2250, 3000, 3750, 0};  // by present level

    BuyHeroUpgradeControl(std::string_view name, std::string_view text, std::string_view upgrade,
                          ViewControlAnchor anchor, Vector3 offset)
        : ViewControl(anchor, offset), Name(name), Text(text), Upgrade(upgrade) {}

    std::string Name;
    std::string Text;
    std::string Upgrade;

    // The saved level, brought within the price table.
    static int LevelOf(std::string_view upgrade);

    void Create() override;
};

}  // namespace QuillonAdventures
