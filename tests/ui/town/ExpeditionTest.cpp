/*
 * Follows an expedition from the world map to its reward: which dungeons are open, which class and
 * equipment go along, and what the chest offers afterwards. Choices travel between screens in
 * static fields such as PickClassView::SelectedClass and PickEquipmentView::Weapon, so the tests
 * set these before opening a screen and read them after leaving it. Rewards still to be collected
 * are kept in the game state under the dungeon's name, which lets them outlast a restart. The
 * layout tests compare positions, sizes and cuts of the cards themselves.
 */
#include "dungeon/run/EncounterManager.h"
#include "engine/render/Drawable.h"
#include "ui/framework/controls/ViewLabel.h"
#include "ui/town/DungeonControl.h"
#include "ui/town/DungeonDetailsView.h"
#include "ui/town/ItemCardControl.h"
#include "ui/town/ItemWheelControl.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/SelectItemView.h"
#include "ui/town/TownScreenTest.h"
#include "ui/town/ViewPickReward.h"

namespace QuillonAdventures {
namespace {

using ExpeditionTest = TownScreenTest;

TEST_F(ExpeditionTest, ADungeonOpensWithTheWinBeforeItAndItsStoryStage) {
    Rules::SetWonDungeon("Woods1_Easy", "Farmer", true);
    Open("WorldMap");
    // Sets the stage and then calls OnEnabled, because the node works out its lock there and would
    // otherwise still show the answer for the stage before.
    const auto unlockedAt = [](int stage, std::string_view dungeon) {
        Rules::SetGamestateInt("TownTutorialStage", stage);
        auto& node = Screen().Child<DungeonControl>(dungeon);
        node.OnEnabled();
        return node.Unlocked;
    };
    EXPECT_TRUE(unlockedAt(-4000, "Woods1"));
    EXPECT_FALSE(unlockedAt(2, "Woods1"));
    // Woods1 is won, so only the stage holds Woods2 back, and it opens between 15 and 16. Woods3
    // stays shut even at 60, as Woods2 has not been won.
    EXPECT_FALSE(unlockedAt(15, "Woods2"));
    EXPECT_TRUE(unlockedAt(16, "Woods2"));
    EXPECT_FALSE(unlockedAt(60, "Woods3"));
}

TEST_F(ExpeditionTest, TheChestOfAFirstWinBuildsTheChosenBuildingEvenAfterARestart) {
    Rules::SetWonDungeon("Woods1_Easy", "Farmer", true);
    Open("WorldMap");
    game.Press("SelectDungeon:Woods1");
    game.AwaitView("PickReward");

    // The game is left with the chest still unopened. After loading, entering the town has to
    // bring the same reward screen back without the dungeon being selected again.
    game.Restart();
    Rules::LoadGame(0);
    game.EnterTown();
    game.AwaitView("PickReward");
    game.Wait(2);
    // The command names the building and the class that comes with it, so one choice must both
    // unlock the Warrior and put the Forge in place of BuildForge.
    game.Press("PickBuilding:Forge;Warrior");

    EXPECT_TRUE(ClassManager::IsClassUnlocked("Warrior"));
    EXPECT_NE(TownController::Instance->FindBuilding("Forge"), nullptr);
    EXPECT_EQ(TownController::Instance->FindBuilding("BuildForge"), nullptr);
    // Back at zero, the award cannot be collected a second time.
    EXPECT_EQ(Rules::GetGamestateInt("Woods1_MegaAward"), 0);
}

TEST_F(ExpeditionTest, ARewardWithNothingLeftToOfferIsCleared) {
    Open("Town");
    // Everything the chest could hold is owned beforehand, which leaves the screen nothing to
    // offer. It must then clear the award as well as close, or the reward would stay pending for
    // good.
    for (const auto& item : EncounterManager::Find("ChestContents_Mega")->GetEachUniqueObjectRoot())
        Rules::AddItem(item);
    Rules::SetGamestateInt("Swamp3_MegaAward", 1);
    ViewPickReward::Dungeon = "Swamp3";
    Open("PickReward");
    EXPECT_EQ(game.ViewID(), "Town");
    EXPECT_EQ(Rules::GetGamestateInt("Swamp3_MegaAward"), 0);
}

// The title asks for a choice only where there are two rewards to choose between.
TEST_F(ExpeditionTest, ARewardScreenAsksForAChoiceOnlyBetweenTwo) {
    struct Case {
        std::string_view Dungeon;
        std::vector<std::string_view> Unlocked;
        std::string_view Title;
    };
    // The cases run in one game and classes stay unlocked, so the order matters: Woods1 comes
    // before any unlocking, and both Swamp cases run with the Archer and the Warrior already open.
    // Those two classes are what leaves Woods2 with a single reward.
    for (const Case& reward :
         {Case{"Woods1", {}, "Choose one."}, Case{"Woods2", {"Archer", "Warrior"}, "Collect your reward."},
          Case{"Swamp2", {}, "Collect your reward."}, Case{"Swamp1", {}, "Choose one."}}) {
        SCOPED_TRACE(reward.Dungeon);
        // Going back to the town first makes the reward screen open anew for each dungeon.
        Open("Town");
        for (const std::string_view heroClass : reward.Unlocked) ClassManager::UnlockClass(std::string(heroClass));
        ViewPickReward::Dungeon = reward.Dungeon;
        Open("PickReward");
        EXPECT_EQ(Screen().Child<ViewLabel>("Title").Text(), reward.Title);
    }
}

TEST_F(ExpeditionTest, OnlyAnUnlockedClassCanBeTakenAlong) {
    ClassManager::UnlockClass("Thief");
    PickClassView::SelectedClass = "Wizard";  // left over from another game
    DungeonDetailsView::Dungeon = "Woods1";
    Open("DungeonDetails");
    // A choice that is still locked in this game is replaced when the screen opens.
    EXPECT_EQ(PickClassView::SelectedClass, "Farmer");

    game.Press("ClickClass:Thief");
    game.PressKey(engine::Key::Alpha3);
    game.Press("Start");
    EXPECT_EQ(game.ViewID(), "PickEquipment");
    EXPECT_EQ(PickEquipmentView::Weapon, "Dagger1");
    // The dungeon was given without a difficulty and reaches the next screen as the easy one.
    EXPECT_EQ(PickEquipmentView::Dungeon, "Woods1_Easy");
}

// The row of cards starts left of the middle of the screen, each card with its name beneath.
TEST_F(ExpeditionTest, ItemCardsToChooseFromStandInARowWithTheirNames) {
    SelectItemView::TypeFilter = "Weapon";
    for (const char* heroClass : {"Farmer", "Warrior"}) {
        SCOPED_TRACE(heroClass);
        PickClassView::SelectedClass = heroClass;
        Open("SelectItem");
        View& view = *ViewManager::Manager->CurrentView;
        std::vector<float> cards;
        view.Child<ViewPanel>("ClassPanel").ForEachChild([&](const ViewControl& card) {
            if (!card.ID.starts_with("PickItem:")) return;
            cards.push_back(card.Position().x);
            // The nine characters of "PickItem:" are cut off to find the label of the same item.
            // Labels begin with "PickItemText:" and so are passed over by the test above.
            const auto& name = view["ClassPanel"]["PickItemText:" + card.ID.substr(9)];
            EXPECT_FLOAT_EQ(name.Position().x, card.Position().x);
        });
        ASSERT_FALSE(cards.empty());
        ASSERT_LE(cards.size(), 3u);
        // Neighbouring cards stand 300 apart, and the first is 400 to the left of the title,
        // within half a unit.
        for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_FLOAT_EQ(cards[i] - cards[i - 1], 300);
        EXPECT_NEAR(cards.front() - view["TitleText"].Position().x, -400, 0.5f);
    }
}

// The cards beside the front one stand above and below it at half size, and as the wheel turns its cards roll
// through its column, neither hidden nor drawn beyond it: every card is cut between the title bar and the start
// button.
TEST_F(ExpeditionTest, AWheelShowsItsNeighboursAtHalfSizeWithinItsColumn) {
    PickClassView::SelectedClass = "Farmer";
    for (const auto item :
         {"Pitchfork_Flaming", "Pitchfork_Wealth", "Pitchfork_Freezing", "Pitchfork_Vampiric", "Pitchfork_Grappling"})
        Rules::AddItem(item);
    Open("PickEquipment");
    const auto& wheel = Screen()["ClassPanel"].Child<ItemWheelControl>("PickWeapon");
    ASSERT_EQ(wheel.Cards.size(), 6u);
    const ViewControl &bar = Screen()["TitleBarMid"], &start = Screen()["AdventureButton"];
    // The column reaches from the lower edge of the title bar to the upper edge of the start
    // button.
    const float columnTop = bar.Position().y - bar.Height / 2, columnBottom = start.Position().y + start.Height / 2;
    // Does two things at each call: it checks the cut of everything drawn on the wheel, and it
    // returns the widths of the cards from largest to smallest, so the front card comes first
    // wherever it stands in the list.
    const auto sizes = [&]() -> std::vector<float> {
        std::vector<float> shown;
        for (const ItemCardControl* card : wheel.Cards) {
            shown.push_back(card->Element("ButtonFace").LocalScale().x);
            for (const engine::Object element : card->Elements.Values()) {
                for (const engine::Drawable* drawable : element.DrawablesInTree()) {
                    EXPECT_TRUE(drawable->Clip) << card->ID;
                    // A failed EXPECT carries on, so a missing cut has to be skipped before it is
                    // read. ASSERT would not compile here, as the lambda returns a value.
                    if (!drawable->Clip) continue;
                    EXPECT_NEAR(drawable->Clip->Max().y, columnTop, 0.01f) << card->ID;
                    EXPECT_NEAR(drawable->Clip->Min().y, columnBottom, 0.01f) << card->ID;
                }
            }
        }
        std::ranges::sort(shown, std::greater());
        return shown;
    };
    // Of the six cards the front one has full size, its two neighbours half, and the three behind
    // shrink to nothing.
    EXPECT_THAT(sizes(), testing::Pointwise(testing::FloatNear(0.001f), {1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f}));

    // A sixth of a turn takes a quarter of a second: a few frames in, two cards stand near the front.
    game.Press("ScrollWheelUpWeapon");
    game.Step(4);
    const std::vector<float> turning = sizes();
    // Part-way through, the card coming forward has grown well beyond a half while the one leaving
    // is already below full size. A wheel that jumped would still show 1 and 0.5.
    EXPECT_GT(turning[1], 0.7f);
    EXPECT_LT(turning[0], 1);
}

TEST_F(ExpeditionTest, AWheelWrapsAndRemembersItsChoice) {
    PickClassView::SelectedClass = "Farmer";
    for (const auto item : {"Pitchfork", "Pitchfork_Flaming", "Pitchfork_Wealth"}) Rules::AddItem(item);
    Open("PickEquipment");
    EXPECT_EQ(PickEquipmentView::Consumable, "NothingItem");
    game.Press("ScrollWheelUpWeapon");
    // Scrolling up from the first of the three cards goes round to the last.
    EXPECT_EQ(PickEquipmentView::Weapon, "Pitchfork_Wealth");

    // With the static field emptied, the choice can come back only from where the game remembers
    // it.
    PickEquipmentView::Weapon.clear();
    Open("PickEquipment");
    EXPECT_EQ(PickEquipmentView::Weapon, "Pitchfork_Wealth");

    // Only the card in front can be tapped.
    auto& card = Screen()["ClassPanel"]["PickWeapon"].Child<ItemCardControl>("ItemCard:Pitchfork_Wealth");
    // The command carries the card's own CardGUID, so it can reach no other card on the wheel.
    game.Press("FlipCard" + card.CardGUID);
    EXPECT_TRUE(card.Flipped);
}

}  // namespace

}  // namespace QuillonAdventures
