/*
 * Checks the shop and the storage from the price rule up to the drawn cards: first the pricing and
 * ordering of ShopStock on hand-made blueprints, then whole screens driven by clicks, keys, drags
 * and a controller. The screen tests set up items, gold and upgrade levels through Rules, choose
 * the tab and class in the static fields of ShopView or StorageView, and only then call Open.
 * Purchases go from a card through a yes-or-no question to the purse, while upgrades are bought at
 * once. Positions are measured from the middle of the screen with y growing upwards, which the
 * comparisons of edges rely on.
 */
#include "core/blueprints/ActorFactory.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/store/ShopStock.h"
#include "ui/store/ShopView.h"
#include "ui/store/StorageView.h"
#include "ui/town/CardPieces.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using ShopTest = TownScreenTest;

// A gold amount wins over other currencies wherever it stands, and the last gold amount wins over
// earlier ones: "Gold:5;Gold:7;Jewel:1" costs 7. Without gold the first amount counts, so
// "Jewel:10" costs 10. An amount that is no number, or a number without a currency, gives no price
// at all rather than zero.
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

// ShopOrder compares like a three-way comparison: below zero when the first item goes before the
// second, above zero when it goes after. Kind is weighed before price, so the sword at 200 still
// precedes the mail at 50.
TEST(ShopStockTest, WeaponsComeFirstThenArmourEachCheapestFirst) {
    // Makes a blueprint with nothing but the given flags and a gold price, so the cases differ
    // only in what the order depends on.
    const auto item = [](std::initializer_list<const char*> flags, int price) {
        ActorBlueprint blueprint;
        for (const auto flag : flags) blueprint.Tags[flag] = "";
        blueprint.Tags["StorePrice"] = fmt::format("Gold:{}", price);
        return blueprint;
    };
    const ActorBlueprint sword = item({"IsWeapon"}, 200), mail = item({"IsArmor"}, 50), potion = item({}, 10),
                         dearPotion = item({}, 20), spikedMail = item({"IsWeapon", "IsArmor"}, 100);
    const std::pair<const ActorBlueprint*, const ActorBlueprint*> firstThenSecond[] = {
        {&sword, &mail},                                // a weapon before armour, however cheap
        {&mail, &potion},                               // armour before the rest
        {&potion, &dearPotion}, {&spikedMail, &sword},  // a weapon that is armour goes by price among the weapons
        {&mail, &spikedMail},                           // and among the armour
        {&spikedMail, &potion},
    };
    for (int i = 0; const auto& [first, second] : firstThenSecond) {
        // Each pair is compared both ways round, since a comparison that answered "before" to
        // everything would pass in one direction.
        EXPECT_LT(ShopStock::ShopOrder(*first, *second), 0) << i;
        EXPECT_GT(ShopStock::ShopOrder(*second, *first), 0) << i++;
    }
}

TEST_F(ShopTest, ThePriceOnTheCardIsThePriceCharged) {
    for (const auto item : {"FarmerArmor_Vitality", "HealthPotion", "Pitchfork_Flaming"}) Rules::UnlockItem(item);
    // Set before the shop opens, so that the card is built with the discount and its price differs
    // from the one in the blueprint.
    Rules::SetUpgradeLevel("CHEAP", 3);
    Rules::SetResource("Gold", 9000);
    ShopView::Tab = "Equipment";
    ShopView::Class = "Farmer";
    Open("Shop");
    // Other items may be in stock too, so only the presence of these two is required. The potion
    // is unlocked as well but is not looked for among the equipment.
    ASSERT_THAT(ShopStock::Equipment("Farmer"), testing::IsSupersetOf({"Pitchfork_Flaming", "FarmerArmor_Vitality"}));
    const int shown = engine::ParseInt(
        Screen()["BuildingPanel"]["Item:Pitchfork_Flaming"].Element("Cost").Require<engine::Text>().GetText());
    // The right side is an optional, and a number never compares as less than an empty one, so an
    // item without a price would fail here too.
    EXPECT_LT(shown, ShopStock::PriceOf(ItemBlueprint("Pitchfork_Flaming")));

    game.Press("BuyItem:Pitchfork_Flaming");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    // Refusing must leave both the gold and the offer untouched: the same card is pressed again
    // straight afterwards.
    game.Press("No");
    EXPECT_EQ(Rules::GetResource("Gold"), 9000);

    game.Press("BuyItem:Pitchfork_Flaming");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("Yes");
    EXPECT_EQ(Rules::GetResource("Gold"), 9000 - shown);
    EXPECT_TRUE(Rules::HasItem("Pitchfork_Flaming"));
    // A bought piece of equipment leaves the page at once, without the shop being opened again.
    EXPECT_FALSE(Screen()["BuildingPanel"].HasChild("Item:Pitchfork_Flaming"));
}

// The first press raises MOREXP from 4 to 5 and takes 3750 of the 4000 gold. The second must not
// pass level 5, and the third asks for more than the 250 left, so MOREHP stays at 0.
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
    // Index 5 is the sixth card, which ends the second row when three stand side by side. If its
    // button clears the portraits, so do those of the row above.
    const ViewControl& buy = Screen()["BuildingPanel"]["Item:" + ShopStock::Equipment("Farmer").at(5)]["BuyButton"];
    const ViewControl& portrait = Screen()["PickWizard"];
    // The lower edge of the button must lie at or above the upper edge of the portrait.
    EXPECT_GE(buy.Position().y - buy.Height / 2, portrait.Position().y + portrait.Height / 2);
}

// Cards pass behind the row of classes and are cut off at its top; without the row only the frame cuts them.
TEST_F(ShopTest, CardsAreCutAtTheTopOfTheClassRow) {
    for (const char* item : {"Pitchfork_Flaming", "HastePotion"}) Rules::UnlockItem(item);
    ShopView::Tab = "Equipment";
    Open("Shop");
    const ViewControl& portrait = Screen()["PickWizard"];
    // Kept as a plain number, because it is still compared after the tab has changed and the row
    // of classes has gone.
    const float rowTop = portrait.Position().y + portrait.Height / 2;
    // Gives the rectangle that the item's name is cut to. A name without one makes value() throw,
    // so a missing cut fails the test instead of passing unnoticed.
    const auto cutOf = [&](const std::string& item) {
        return Screen()["BuildingPanel"]["Item:" + item].Element("ItemName").Require<engine::Text>().Clip.value();
    };
    EXPECT_GE(cutOf(ShopStock::Equipment("Farmer").at(0)).y, rowTop);
    game.Press("PickTab:Consumables");
    // The margin of 20 makes sure that the cut has really moved down, beyond any small difference
    // in rounding.
    EXPECT_LT(cutOf(ShopStock::Consumables().at(0)).y, rowTop - 20);
}

// Only the Farmer and the Thief are open here, so E goes to the Thief and then round to the
// Farmer, and Q steps back round to the Thief. A stop at a locked class would show up in the list.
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

TEST_F(ShopTest, ThePriceTurnsAwayWithTheFaceOfTheCard) {
    Rules::UnlockItem("Pitchfork_Flaming");
    ShopView::Tab = "Equipment";
    ShopView::Class = "Farmer";
    Open("Shop");
    const ViewControl& card = Screen()["BuildingPanel"]["Item:Pitchfork_Flaming"];
    // Coin and number must both be enabled to count as drawn. The state is read afresh on each
    // call through the same card, which has to stay alive through both flips.
    const auto priceDrawn = [&] {
        return card.Element("Coin").Require<engine::Drawable>().Enabled &&
               card.Element("Cost").Require<engine::Drawable>().Enabled;
    };
    EXPECT_TRUE(priceDrawn());
    for (const bool faceUp : {false, true}) {
        game.Press("FlipCardPitchfork_Flaming");
        // Gives the flip time to finish before the price is looked at.
        game.Wait(1);
        EXPECT_EQ(priceDrawn(), faceUp);
    }
}

// On a phone two cards stand in a row, but the controller still walks them three to a row, as on a desktop.
class StoreGridTest : public TownScreenTest, public testing::WithParamInterface<bool> {
protected:
    // The parameter chooses the form factor: true is a phone, false a desktop.
    StoreGridTest() : TownScreenTest({.Phone = GetParam()}) {}

    // Collects one column of the navigation grid from top to bottom. Rows may differ in length,
    // and a row too short for the column gives an empty string, so the result has one entry for
    // each row of the grid.
    static std::vector<std::string> Column(int column) {
        std::vector<std::string> cells;
        for (const auto& row : Screen().NavGrid) cells.push_back(column < std::ssize(row) ? row[column] : "");
        return cells;
    }
};

TEST_P(StoreGridTest, CardsEnterTheGridThreeToARow) {
    std::vector<std::string> pitchforks;
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        if (item->Name.starts_with("Pitchfork_")) pitchforks.push_back(item->Name);
    }
    // 13 divides by neither two nor three, so the last row is incomplete in both layouts. Had
    // there been fewer pitchforks, the list would be padded with empty names, and the check of the
    // stock's size below would fail.
    pitchforks.resize(13);
    for (const auto& item : pitchforks) Rules::UnlockItem(item);
    ShopView::Tab = "Equipment";
    ShopView::Class = "Farmer";
    Open("Shop");
    // Makes sure the parameter took effect, or both runs would test the same layout.
    ASSERT_EQ(Rules::IsSmallFormFactor(), GetParam());
    const auto stock = ShopStock::Equipment("Farmer");
    ASSERT_EQ(stock.size(), 13u);

    // 13 cards make 5 rows of three on a desktop, 7 of two on a phone; the grid has two rows for each, and the
    // rows of the back button's column lead back to it only as far as the rows on the screen.
    const int rows = GetParam() ? 7 : 5;
    ASSERT_EQ(std::ssize(Screen().NavGrid), 2 * rows);
    std::vector<std::string> tabs = {"BackButton", "Button:Skills", "Button:Equipment", "Button:Consumables"};
    // On a desktop this adds one "@0,0" to the four entries, on a phone three. The second resize
    // fills the other half of the grid with empty cells.
    tabs.resize(rows, "@0,0");
    tabs.resize(2 * rows, "");
    EXPECT_EQ(Column(0), tabs);
    for (int column = 1; column <= 3; ++column) {
        for (int group = 0; group < 5; ++group) {
            // Counts through the stock three to a group. Group 4 holds item 12 in column 1, the
            // last of the 13; columns 2 and 3 would be items 13 and 14, so their cells must be
            // empty.
            const std::size_t item = 3 * group + column - 1;
            const std::string card = item < stock.size() ? "BuildingPanel,Item:" + stock[item] : "";
            // Even rows of the grid hold the cards and the odd row after each holds their buy
            // buttons, so going down from a card reaches its own button first.
            EXPECT_EQ(Column(column)[2 * group], card) << group << column;
            EXPECT_EQ(Column(column)[2 * group + 1], card.empty() ? "" : card + ",BuyButton") << group << column;
        }
    }

    // The storage likewise, with one row of the grid for each three cards.
    for (const auto& item : pitchforks) Rules::AddItem(item);
    StorageView::Tab = "Equipment";
    StorageView::Class = "Farmer";
    Open("Storage");
    // Counted from the grid rather than taken as 13, because the storage may hold more than the
    // items added here.
    int cards = 0;
    for (const auto& row : Screen().NavGrid)
        cards +=
            std::ranges::count_if(row, [](const std::string& cell) { return cell.starts_with("BuildingPanel,Item_"); });
    ASSERT_GE(cards, 13);
    // The number of rows follows the layout on screen: 13 cards give 1 + 6 = 7 rows on a phone and
    // 1 + 4 = 5 on a desktop.
    ASSERT_EQ(std::ssize(Screen().NavGrid), 1 + cards / (GetParam() ? 2 : 3));
    // One cell for the first column plus up to three cards. With 13 cards, rows 0 to 3 have four
    // cells, row 4 has two, and the further rows on a phone have only the first.
    for (int row = 0; row < std::ssize(Screen().NavGrid); ++row)
        EXPECT_EQ(std::ssize(Screen().NavGrid[row]), 1 + std::clamp(cards - 3 * row, 0, 3)) << row;
}

// The cards of the storage and the shop pass behind the row of classes: wherever the page stands, at rest, held
// part-way or pulled past its top, none is drawn below the row's top. At rest on a large screen two rows of the
// storage stand wholly above it.
TEST_P(StoreGridTest, NoCardShowsUnderTheClassRow) {
    for (const ActorBlueprint* item : ActorFactory::Blueprints()) {
        if (!item->Name.starts_with("Pitchfork_")) continue;
        // Half stored, the rest for sale.
        if (item->Name < "Pitchfork_G") {
            // Names are compared as text, so Pitchfork_Flaming is stored while Pitchfork_Grappling
            // goes on sale.
            Rules::AddItem(item->Name);
        } else {
            Rules::UnlockItem(item->Name);
        }
    }
    StorageView::Tab = ShopView::Tab = "Equipment";
    StorageView::Class = ShopView::Class = "Farmer";
    for (const char* screen : {"Storage", "Shop"}) {
        SCOPED_TRACE(screen);
        Open(screen);
        auto& page = dynamic_cast<ViewPanel&>(Screen()["BuildingPanel"]);
        const ViewControl& portrait = Screen()["PickWizard"];
        const float rowTop = portrait.Position().y + portrait.Height / 2;
        std::vector<const ViewControl*> cards;
        // The controls are gathered once and used after every drag, which works as long as
        // scrolling moves the same cards instead of making new ones.
        page.ForEachChild([&](const ViewControl& card) { cards.push_back(&card); });
        ASSERT_GE(cards.size(), 5u);
        // Goes through everything a card draws, nested parts included, since a single part without
        // a cut would show through the row. The cut must exist before its lower edge can be read;
        // the small tolerance allows for rounding.
        const auto checkCuts = [&](std::string_view where) {
            for (const ViewControl* card : cards) {
                for (const engine::Object element : card->Elements.Values()) {
                    for (const engine::Drawable* drawable : element.DrawablesInTree()) {
                        ASSERT_TRUE(drawable->Clip) << where;
                        EXPECT_GE(drawable->Clip->y, rowTop - 0.01f) << where << ": " << card->ID;
                    }
                }
            }
        };
        if (!GetParam() && std::string_view(screen) == "Storage") {
            for (std::size_t i = 0; i < 6; ++i)
                EXPECT_GE(cards[i]->Position().y - cards[i]->Height / 2, rowTop) << cards[i]->ID;
        }
        checkCuts("at rest");
        const float middle = ViewControl::ScreenWidth() / 2;
        // The pointer stays down during the first check, so the cards are examined in the middle
        // of a drag and not after the page has settled.
        game.Hold({middle, 300});
        for (const float y : {330, 420, 520}) game.MoveTo({middle, y});
        checkCuts("held part-way");
        game.LetGo({middle, 520});
        game.Wait(1);
        game.Hold({middle, 600});
        for (const float y : {450, 300, 150}) game.MoveTo({middle, y});
        // Proves that the drag went past the page's starting place; otherwise the last check would
        // only repeat an ordinary position. It has to come before the pointer is let go.
        ASSERT_LT(page.Offset.y, page.StartY());
        checkCuts("pulled past the top");
        game.LetGo({middle, 150});
        Open("WorldMap");
    }
}

INSTANTIATE_TEST_SUITE_P(FormFactors, StoreGridTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Phone" : "Desktop"; });

class ShopWithControllerTest : public TownScreenTest {
protected:
    ShopWithControllerTest() : TownScreenTest({.Input = Playtest::InputKind::Pad}) {}
};

// The grid has two rows for each row of cards, so six steps down from the first card lead to the
// first card of the fourth row, at index 9. The purchase at the end confirms that the selection
// arrived there.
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
        // Checked after every step, not just the last, so the page has to follow the selection all
        // the way and keep it within 300 units of the middle.
        EXPECT_LE(std::abs(Screen().CurrentlySelected->Position().y), 300);
    }
    game.Perform("Accept");
    game.Wait(ViewGenericYesNo::SettleSeconds);
    game.Press("Yes");
    EXPECT_TRUE(Rules::HasItem(fourthRow));
    EXPECT_GT(Screen()["BuildingPanel"].Offset.y, 0);
}

// A boost is bought without a question, so "Back" pressed in the same frame as "Accept" must win outright.
TEST_F(ShopWithControllerTest, AcceptAndBackInOneFrameLeaveAndBuyNothing) {
    Rules::SetResource("Gold", 9000);
    ShopView::Tab = "Skills";
    Open("Shop");
    game.Perform("East");
    // With nothing selected, Accept could buy nothing and the test would prove nothing.
    ASSERT_NE(Screen().CurrentlySelected, nullptr);
    game.PressTogether({"JoystickButton0", "JoystickButton1"});
    EXPECT_NE(game.ViewID(), "Shop");
    EXPECT_EQ(Rules::GetResource("Gold"), 9000);
}

}  // namespace

}  // namespace QuillonAdventures
