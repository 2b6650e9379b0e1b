// What the shop shows, asks and takes is one price, for every class's gear and at every level of the merchants'
// discount.

#include <regex>

#include "core/blueprints/ActorFactory.h"
#include "engine/render/Text.h"
#include "ui/framework/controls/ViewLabel.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/ShopStock.h"
#include "ui/store/ShopView.h"
#include "ui/town/CardPieces.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

using PriceAgreementTest = TownScreenTest;

// Highest discount level tried. The loop below counts from 0 up to and including it, so each class
// makes six purchases.
constexpr int TopDiscount = 5;

// Returns the number caught by the first bracketed group of the pattern, or -1 when the text has
// no match. Line breaks become spaces first, so a question wrapped over several lines still
// matches: "for 45 Gold?" gives 45.
int Number(const std::string& text, const std::string& around) {
    std::smatch found;
    const std::string flat = engine::ReplaceAll(text, "\n", " ");
    if (!std::regex_search(flat, found, std::regex(around))) return -1;
    return engine::ParseInt(found[1].str());
}

TEST_F(PriceAgreementTest, TheCardTheQuestionAndThePurseAgreeForEveryClassAndDiscount) {
    for (const auto& [heroClass, info] : ClassManager::Class) {
        ClassManager::UnlockClass(heroClass);
        for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
            if (item->GetTag("Class") == heroClass && ShopStock::PriceOf(*item)) Rules::UnlockItem(item->Name);
        }
    }
    Rules::SetResource("Gold", 1'000'000);
    ShopView::Tab = "Equipment";
    Open("Shop");

    for (const auto& [heroClass, info] : ClassManager::Class) {
        game.Press("ClickClass:" + heroClass);
        for (int discount = 0; discount <= TopDiscount; ++discount) {
            // The stock is read again on every pass because the item bought on the pass before has
            // left it; a class therefore needs at least six priced items.
            const std::vector<std::string> stock = ShopStock::Equipment(heroClass);
            ASSERT_FALSE(stock.empty()) << heroClass;
            const std::string& item = stock.front();
            SCOPED_TRACE(fmt::format("{} of the {} at discount {}", item, heroClass, discount));
            Rules::SetUpgradeLevel("CHEAP", discount);
            // The tab is picked after the discount is set and before the card is read, so the
            // price read belongs to this level.
            game.Press("PickTab:Equipment");
            const int card = engine::ParseInt(
                Screen()["BuildingPanel"]["Item:" + item].Element("Cost").Require<engine::Text>().GetText());

            game.Press("BuyItem:" + item);
            const int asked = Number(Screen()["Dialog"].Child<ViewLabel>("Text").Text(), R"(for (\d+) Gold\?)");
            // Read before the answer is given, so that the fall in gold afterwards is exactly what
            // was taken.
            const int purse = Rules::GetResource("Gold");
            game.Wait(ViewGenericYesNo::SettleSeconds);
            game.Press("Yes");
            EXPECT_EQ(asked, card);
            EXPECT_EQ(purse - Rules::GetResource("Gold"), card);
            // Ties the price to the rule as well, since three equal but wrong amounts would pass
            // the checks above.
            EXPECT_EQ(card, Rules::AdjustGoldCost(*ShopStock::PriceOf(ItemBlueprint(item))));
            EXPECT_TRUE(Rules::HasItem(item));
        }
    }
}

}  // namespace
}  // namespace QuillonAdventures
