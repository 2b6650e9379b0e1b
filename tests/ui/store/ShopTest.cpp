#include "core/blueprints/ActorFactory.h"
#include "engine/render/Text.h"
#include "ui/store/ShopStock.h"
#include "ui/store/ShopView.h"
#include "ui/store/StorageView.h"
#include "ui/town/CardPieces.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using ShopTest = TownScreenTest;

TEST(ShopStockTest, APriceIsItsLastGoldPieceOrElseItsFirstAmount) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"Gold:45", 45},
        {"Jewel:3;Gold:50", 50},
        {"Gold:5;Gold:7;Jewel:1", 7},
        {"Jewel:10", 10},
        {"", {}},
        {"Gold:lots", {}},
        {"12", {}},
    };
    for (const auto& [tag, price] : cases) {
        ActorBlueprint item;
        item.Tags["StorePrice"] = tag;
        EXPECT_EQ(ShopStock::PriceOf(item), price) << tag;
    }
}

TEST_F(ShopTest, ThePriceOnTheCardIsThePriceCharged) {
    for (const auto item : {"FarmerArmor_Vitality", "HealthPotion", "Pitchfork_Flaming"}) Rules::UnlockItem(item);
    Rules::SetUpgradeLevel("CHEAP", 3);
    Rules::SetResource("Gold", 9000);
    ShopView::Tab = "Equipment";
    ShopView::Class = "Farmer";
    Open("Shop");
    ASSERT_THAT(ShopStock::Equipment("Farmer"), testing::IsSupersetOf({"Pitchfork_Flaming", "FarmerArmor_Vitality"}));
    const int shown = engine::ParseInt(
        Screen()["BuildingPanel"]["Item:Pitchfork_Flaming"].Element("Cost").Require<engine::Text>().GetText());
    EXPECT_LT(shown, ShopStock::PriceOf(ItemBlueprint("Pitchfork_Flaming")));

    game.Press("BuyItem:Pitchfork_Flaming");
    game.Press("No");
    EXPECT_EQ(Rules::GetResource("Gold"), 9000);

    game.Press("BuyItem:Pitchfork_Flaming");
    game.Press("Yes");
    EXPECT_EQ(Rules::GetResource("Gold"), 9000 - shown);
    EXPECT_TRUE(Rules::HasItem("Pitchfork_Flaming"));
    EXPECT_FALSE(Screen()["BuildingPanel"].HasChild("Item:Pitchfork_Flaming"));
}

TEST_F(ShopTest, AnUpgradeStopsAtItsTopLevelAndAtAnEmptyPurse) {
    Rules::SetUpgradeLevel("MOREXP", 4);
    Rules::SetResource("Gold", 4000);
    ShopView::Tab = "Skills";
    Open("Shop");
    for (const auto upgrade : {"MOREXP", "MOREXP", "MOREHP"}) game.Press(std::string("BuyUpgradeClicked:") + upgrade);
    EXPECT_EQ(Rules::GetUpgradeLevel("MOREXP"), 5);
    EXPECT_EQ(Rules::GetUpgradeLevel("MOREHP"), 0);
    EXPECT_EQ(Rules::GetResource("Gold"), 250);
}

TEST_F(ShopTest, TheClassRowCoversNoButtonOfTheFirstTwoRows) {
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        if (item->Name.starts_with("Pitchfork_")) Rules::UnlockItem(item->Name);
    }
    ShopView::Tab = "Equipment";
    Open("Shop");
    const ViewControl& buy = Screen()["BuildingPanel"]["Item:" + ShopStock::Equipment("Farmer").at(5)]["BuyButton"];
    const ViewControl& portrait = Screen()["PickWizard"];
    EXPECT_GE(buy.Position().y - buy.Height / 2, portrait.Position().y + portrait.Height / 2);
}

TEST_F(ShopTest, TheClassKeysPassOverLockedClasses) {
    ClassManager::UnlockClass("Thief");
    StorageView::Tab = "Equipment";
    StorageView::Class = "Farmer";
    Open("Storage");
    std::vector<std::string> visited;
    for (const auto key : {engine::Key::E, engine::Key::E, engine::Key::Q}) {
        game.PressKey(key);
        visited.push_back(StorageView::Class);
    }
    EXPECT_THAT(visited, ElementsAre("Thief", "Farmer", "Thief"));
}

class ShopWithControllerTest : public TownScreenTest {
protected:
    ShopWithControllerTest() : TownScreenTest({.Input = Playtest::InputKind::Pad}) {}
};

TEST_F(ShopWithControllerTest, ThePageScrollsToKeepTheSelectionOnScreen) {
    Rules::SetResource("Gold", 9000);
    Open("Town");
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        if (item->Name.starts_with("Pitchfork_")) Rules::UnlockItem(item->Name);
    }
    ShopView::Tab = "Equipment";
    ShopView::Class = "Farmer";
    Open("Shop");
    const std::string fourthRow = ShopStock::Equipment("Farmer").at(9);

    game.Perform("East");
    for (int step = 0; step < 6; ++step) {
        game.Perform("South");
        EXPECT_LE(std::abs(Screen().CurrentlySelected->Position().y), 300);
    }
    game.Perform("Accept");
    game.Press("Yes");
    EXPECT_TRUE(Rules::HasItem(fourthRow));
    EXPECT_GT(Screen()["BuildingPanel"].Offset.y, 0);
}

}  // namespace

}  // namespace QuillonAdventures
