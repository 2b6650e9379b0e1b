/*
 * Builds the shop entry of one hero upgrade from its saved level, which decides both the filled
 * stars and the price. The description is laid out before the frame, because the frame's height
 * follows from it.
 */
#include "ui/store/BuyHeroUpgradeControl.h"

#include <algorithm>

#include "core/Rules.h"
#include "presentation/AssetManager.h"
#include "ui/framework/Controls.h"
#include "ui/store/ShopControls.h"

namespace QuillonAdventures {

// The level is used as an index into Costs, so a saved value below 0 or above TopLevel must not
// get through.
int BuyHeroUpgradeControl::LevelOf(std::string_view upgrade) {
    return std::clamp(Rules::GetUpgradeLevel(upgrade), 0, TopLevel);
}

void BuyHeroUpgradeControl::Create() {
    const int level = LevelOf(Upgrade);
    Add<ViewLabel>("TitleText", Name, Medium, TopLeft, Vector3(180, -20, -2)).SetBrown();
    auto& stars = Add<ViewControl>("AbilityTabStarBase", TopLeft, Vector3(178, -76, -1));
    // At level 2 the first two stars are full and the rest empty, each 38 to the right of the
    // last.
    for (int star = 0; star < TopLevel; ++star) {
        stars.Add<ViewImage>(fmt::format("AbilityLevelStar{}", star + 1),
                             star < level ? "TownUIAtlas1,upgrade_star_full" : "TownUIAtlas1,upgrade_star_empty",
                             MidLeft, Vector3(38 * star, 0, -1));
    }
    // The price is that of the step from the present level: 750 at level 0, 2250 at level 2.
    Add<SmallViewResource>("CostIcon", "Gold", TopLeft, Vector3(496, -44, -3), Costs[level]);
    Add<ButtonControl>("BuyButton", "TownUIAtlas1,upgrade_buy_button", "TownUIAtlas1,upgrade_buy_button_highlight",
                       TopLeft, Vector3(651, -34, -5), "TapCommand{nopunch}-BuyUpgradeClicked:" + Upgrade)
        .Add<ViewLabel>("Label", "BUY", Medium, MidCenter, Vector3(0, 3, -11));
    auto& description = Add<ViewLabel>("PowerDescription", Text, Rules::IsSmallFormFactor() ? Medium : Small, TopLeft,
                                       Vector3(180, -108, -3), 450)
                            .SetDarkBrown();
    description.Font().Align = engine::TextAlign::Left;

    Width = 512;
    // The description begins 108 down, so 42 stay free beneath it: one 90 high makes the entry 240
    // high.
    Height = description.Height + 150;
    // The frame stops touches, and its name is no command.
    Add<BorderControl>("PowerDescriptionBackground", AssetManager::NewBorder("Prefabs/UpgradeBorderPrefab"), TopLeft,
                       Vector3(150, 0, -1), "!!!!BORDER", 506, Height);
}

}  // namespace QuillonAdventures
