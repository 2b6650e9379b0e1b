/*
 * Plays the dungeon's screens on a small prepared level: the compass and swiping, looking,
 * levelling up, comparing gear, the minimap and the results. Tests either send input and watch the
 * hero and the current view, or read widths, heights and offsets from the controls and compare
 * them with worked-out places. Layout follows engine::Settings and Rules::SetHandedness, so a test
 * that changes them builds the screen anew and mostly puts them back at the end. Cells given to At
 * count from the hero's starting cell.
 */
#include <cmath>
#include <map>

#include "dungeon/run/RunTest.h"
#include "engine/input/Bindings.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Settings.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/MinimapControl.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/ViewPickGear.h"
#include "ui/framework/ViewPanel.h"
#include "ui/framework/controls/ViewLabel.h"
#include "ui/town/ItemCardControl.h"

namespace QuillonAdventures {
namespace {

class DungeonScreensTest : public RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        game.Step();
    }

    // Finds nothing by itself: it queues a piece of equipment as if the hero had come upon it, and
    // the two steps let the run take it up and open whatever screen it calls for.
    void Find(const std::string& item) {
        Dungeon().ItemQueue.push_back("Equipment:" + item);
        game.Step(2);
    }
};

TEST_F(DungeonScreensTest, TheCompassMovesTheHeroInEitherHandAndEverySize) {
    for (const char* hand : {"Right", "Left"}) {
        for (const int layout : {ViewDungeon::MediumLayout, ViewDungeon::LargeLayout, ViewDungeon::SmallLayout}) {
            Rules::SetHandedness(hand);
            engine::Settings::SetInt("CompassSize", layout);
            // The new hand and size show only on a screen that is built again.
            Dungeon().DungeonView().Recreate();
            Dungeon().Views->SetView("Dungeon");
            for (const std::string& direction : Rules::OrdinalDirections) {
                // Worked out before the press, from wherever the last move left the hero.
                const Cell* expected = Hero().CurrentCell()->GetCellFromDirection(direction);
                game.Press("CommandMove" + direction);
                AwaitHeroTurn();
                EXPECT_EQ(Hero().CurrentCell(), expected) << hand << layout << direction;
            }
        }
    }
    EXPECT_EQ(Dungeon().DungeonView().Child<ViewLabel>("LevelTicker").Text(), "lvl 1");
}

TEST_F(DungeonScreensTest, TheLeftHandsCompassIsCarriedAcrossFromTheRightCorner) {
    // Scale is the size of the compass in that layout, and Carried tells whether the left hand
    // gets it moved at all. The keyboard layout stays where it is for both hands.
    const struct {
        int Layout;
        float Scale;
        bool Carried;
    } cases[] = {{ViewDungeon::MediumLayout, 1.25f, true},
                 {ViewDungeon::LargeLayout, 1.55f, true},
                 {ViewDungeon::SmallLayout, 0.95f, true},
                 {ViewDungeon::KeyboardLayout, 1, false}};
    ViewDungeon& screen = Dungeon().DungeonView();
    // Returns a copy of the offset, since the next Recreate replaces the control it came from. The
    // anchor is the bottom right corner for either hand, so the two offsets can be compared
    // directly.
    const auto centre = [&](const char* hand) {
        Rules::SetHandedness(hand);
        screen.Recreate();
        EXPECT_EQ(screen["Wait"].Anchor, View::BotRight) << hand;
        return screen["Wait"].Offset;
    };
    for (const auto& [layout, scale, carried] : cases) {
        engine::Settings::SetInt("CompassSize", layout);
        const Vector3 right = centre("Right"), left = centre("Left");
        // The compass is 300 wide before scaling and moves by the rest of the screen's width. At a
        // scale of 1.25 it takes up 375, so the left hand's lies the screen width less 375 further
        // left.
        const float across = carried ? ViewControl::ScreenWidth() - 300 * scale : 0;
        EXPECT_NEAR(right.x - left.x, across, 0.01f) << layout;
        // The move is sideways only.
        EXPECT_EQ(right.y, left.y) << layout;
    }
    Rules::SetHandedness("Right");
    engine::Settings::SetInt("CompassSize", ViewDungeon::MediumLayout);
}

// A finger that goes down on a control belongs to it, whenever the control fires: on the finger going down, on its
// release or on the tap. Quick or slow (the magnifier is dragged off its button to look), it walks nobody.
TEST_F(DungeonScreensTest, ASwipeMovesTheHeroUnlessItBeganOnAControl) {
    engine::Settings::SetInt("CompassSize", ViewDungeon::SwipeLayout);
    Dungeon().SetItemSlot("HealthPotion");  // so that the item button is there too
    Dungeon().DungeonView().Recreate();
    Dungeon().Views->SetView("Dungeon");
    game.Step(2);
    const Vector2 middle = Vector2(engine::Screen::Width(), engine::Screen::Height()) / 2.0f;
    const Vector2 swipeEast{200, 0};

    // First a swipe that starts on open ground, to show that this very movement does walk the
    // hero. Without it the checks below would pass even if swiping did nothing.
    const Cell* east = Hero().CurrentCell()->GetCellFromDirection("E");
    game.Drag(middle, middle + swipeEast);
    AwaitHeroTurn();
    EXPECT_EQ(Hero().CurrentCell(), east);

    // Taken from the screen, so a control added later is tried as well. The check after it makes
    // sure the list holds the known ones and the loop is not run over too few.
    const std::vector<std::string> controls = game.CommandsOnScreen();
    EXPECT_THAT(controls, testing::IsSupersetOf(
                              {"Ability_MeleeAttack", "Item", "Inventory", "CommandLook", "Minimap", "CommandSystem"}));
    const Cell* here = Hero().CurrentCell();
    for (const std::string& control : controls) {
        // A quick flick and a slow drag over the same distance.
        for (const int frames : {8, 40}) {
            SCOPED_TRACE(fmt::format("{}, dragged over {} frames", control, frames));
            // The control tried before may have opened another view, so each round starts from the
            // dungeon screen again.
            Dungeon().Views->SetView("Dungeon");
            game.Step(2);
            // The turn is compared as well as the cell, because a hero who uses up a turn without
            // leaving his place has still acted.
            const std::int64_t turn = Dungeon().CurrentTurn;
            const auto start = game.FindControl(control);
            ASSERT_TRUE(start.has_value());
            game.Drag(*start, *start + swipeEast, frames);
            // Time enough for a late move to show itself.
            game.Step(30);
            EXPECT_EQ(Hero().CurrentCell(), here);
            EXPECT_EQ(Dungeon().CurrentTurn, turn);
            game.PressKey(engine::Key::Escape);  // out of whatever the control opened, or of looking
        }
    }
    Dungeon().Views->SetView("Dungeon");
    engine::Settings::SetInt("CompassSize", ViewDungeon::MediumLayout);
}

TEST_F(DungeonScreensTest, LookingTellsOfTheFighterAndHoldsTheHeroStill) {
    const Actor& dummy = AddDummy(2, 0);
    // Shares the dummy's cell, so that there are two things to tell of; the text has to be the
    // dummy's.
    At(2, 0).AddActor("Slime");
    const ViewDungeon& screen = Dungeon().DungeonView();

    game.Perform("Look");
    EXPECT_FALSE(screen.HasChild("LookDetails"));
    // While looking, a direction moves the gaze and not the hero, who is still on his cell below.
    // One press is enough to reach the dummy two cells off.
    game.Perform("East");
    EXPECT_EQ(screen.Details, dummy.GetTag("Look"));
    EXPECT_TRUE(screen.HasChild("LookDetails"));
    EXPECT_EQ(Hero().CurrentCell(), &At(0, 0));

    game.PressKey(engine::Key::Escape);
    // Escape ends the looking and closes the pane, but goes no further: the dungeon screen stays.
    EXPECT_FALSE(screen.bTapLooking() || screen.HasChild("LookDetails"));
    EXPECT_EQ(game.ViewID(), "Dungeon");

    // Dragging the look button onto an ability describes it. Letting go closes the pane, while
    // Details keeps the last text, which is why it can still be read afterwards.
    game.Drag(*game.FindControl("CommandLook"),
              *game.FindControl("Ability_" + Dungeon().SelectedAbility()->GetCommand()));
    EXPECT_EQ(screen.Details, "Deals base damage to an enemy next to you.");
    EXPECT_FALSE(screen.bDragLooking() || screen.HasChild("LookDetails"));
}

TEST_F(DungeonScreensTest, LevelUpOffersOnlyWhatTheHerosLevelAllows) {
    const BaseAdventuringAbility& first = *Dungeon().PlayerClass->GetAbilities()[1];
    // Enough experience for two upgrade points. The first pick spends one, and the other is left
    // for the second visit to the screen.
    Dungeon().GrantXP(75);
    game.Perform("Level Up");
    // The fourth ability is shown on a tile but cannot be picked at this level.
    EXPECT_FALSE(game.FindControl("Pick3"));
    game.Press("Pick0");
    EXPECT_EQ(first.Level, 1);
    EXPECT_TRUE(game.FindControl("Ability_" + first.GetCommand()));

    game.Press("LevelUp");
    EXPECT_FALSE(game.FindControl("Pick0"));
    // Sends the command without its button, as a key might. It must be refused: the point is still
    // there and the screen stays open.
    Dungeon().Views->FireCommand("Pick0");
    EXPECT_EQ(Dungeon().UpgradePoints, 1);
    EXPECT_EQ(game.ViewID(), "LevelUp");
}

// Two above and two below, the x offset alternating, and the upper pair clear of the lower.
TEST_F(DungeonScreensTest, LevelUpTilesShareTheScreenByItsSize) {
    // Offsets from the corner or edge each tile hangs on, in the order of the tiles A0 to A3.
    const Vector3 places[] = {{30, -105, -1}, {-30, -105, -1}, {30, 30, -1}, {-30, 30, -1}};
    Dungeon().GrantXP(75);
    game.Perform("Level Up");
    const View& screen = *Dungeon().Views->CurrentView;
    for (int tile = 0; tile < 4; ++tile) {
        const ViewControl& shown = *screen.Panel->FindPath(fmt::format("Dialog,A{}", tile));
        // Sizes are cut down to whole units: on a screen 1365 wide, 614.25 becomes 614.
        EXPECT_EQ(shown.Width, std::trunc(ViewControl::ScreenWidth() * 0.45f)) << tile;
        EXPECT_EQ(shown.Height, std::trunc(ViewControl::ScreenHeight() * 0.38f)) << tile;
        EXPECT_EQ(shown.Offset, places[tile]) << tile;
    }
    const ViewControl &upper = *screen.Panel->FindPath("Dialog,A0"), &lower = *screen.Panel->FindPath("Dialog,A2");
    // Position is a control's middle, so half the height is taken off or added to get the lower
    // edge of the upper tile and the upper edge of the lower one.
    EXPECT_GT(upper.Position().y - upper.Height / 2, lower.Position().y + lower.Height / 2);
}

// The level texts are larger on a phone, and on either they keep inside their inset and clear of the icon.
TEST_F(DungeonScreensTest, LevelUpTextsGrowOnAPhoneAndKeepInsideTheirTiles) {
    // Two boxes are clear of each other if they are far enough apart on one axis. Widths of 100
    // and 40, for example, need 70 between their middles; touching edges count as clear.
    const auto apart = [](const ViewControl& a, const ViewControl& b) {
        const Vector3 gap = glm::abs(a.Position() - b.Position());
        return gap.x >= (a.Width + b.Width) / 2 || gap.y >= (a.Height + b.Height) / 2;
    };
    // Here both axes must hold at once: the distance between the middles plus half the inner size
    // may not exceed half the outer size.
    const auto inside = [](const ViewControl& inner, const ViewControl& outer) {
        const Vector3 gap = glm::abs(inner.Position() - outer.Position());
        return gap.x + inner.Width / 2 <= outer.Width / 2 && gap.y + inner.Height / 2 <= outer.Height / 2;
    };
    Dungeon().GrantXP(75);
    std::map<int, float> numberHeight;
    // 2 is the desktop and 1 the phone. The level-up screen is opened anew for each, so it is laid
    // out for that setting.
    for (const int formFactor : {2, 1}) {
        engine::Settings::SetInt("FormFactor", formFactor);
        game.Perform("Level Up");
        const View& screen = *Dungeon().Views->CurrentView;
        for (int tile = 0; tile < 4; ++tile) {
            const ViewControl& shown = *screen.Panel->FindPath(fmt::format("Dialog,A{}", tile));
            ViewControl& inset = shown["Border2"];
            int texts = 0;
            inset.ForEachChild([&](const ViewControl& text) {
                ++texts;
                EXPECT_TRUE(inside(text, inset)) << formFactor << " " << tile << " " << text.ID;
                EXPECT_TRUE(apart(text, shown["ButtonBackground"])) << formFactor << " " << tile << " " << text.ID;
            });
            // An inset without children would pass the checks above unseen.
            EXPECT_GT(texts, 0) << tile;
        }
        numberHeight[formFactor] = (*screen.Panel->FindPath("Dialog,A0,Border2,LevelLabel0")).Height;
        Dungeon().Views->SetView("Dungeon");
    }
    // Larger by more than a fifth, so a difference from rounding would not do.
    EXPECT_GT(numberHeight[1], numberHeight[2] * 1.2f);
    engine::Settings::SetInt("FormFactor", 0);
}

// Face up as they are dealt, then turned to their descriptions; a card the player has turned already stays.
TEST_F(DungeonScreensTest, TheChestsCardsTurnToTheirBacksUnlessThePlayerTurnedThemFirst) {
    // The angle is taken without its sign and within one full turn, so -180 and 540 both count as
    // the back. Half a degree is allowed for the end of the movement.
    const auto showsBack = [](const ItemCardControl& card) {
        const float turn = std::fmod(std::abs(card.Element("ButtonFace").LocalAngles().y), 360.0f);
        return std::abs(turn - 180) < 0.5f;
    };
    Find("Pitchfork_Flaming");
    ASSERT_EQ(game.ViewID(), "PickGear");
    const View& gear = *Dungeon().Views->CurrentView;
    auto& old = gear.Panel->Child<ItemCardControl>("PickOld");
    auto& found = gear.Panel->Child<ItemCardControl>("PickNew");
    EXPECT_FALSE(old.Flipped || found.Flipped || showsBack(old) || showsBack(found));

    // The player turns only the found card. Later both must show their backs: the old one because
    // it turned by itself, the found one because it was left alone and not turned round again to
    // its face.
    Dungeon().Views->FireCommand("FlipCard" + found.CardGUID);
    game.Wait(1.5f);
    for (const ItemCardControl* card : {&old, &found}) {
        EXPECT_TRUE(card->Flipped) << card->ID;
        // Flipped is the card's own note and showsBack the angle it is drawn at; the two are
        // checked apart because one could change without the other.
        EXPECT_TRUE(showsBack(*card)) << card->ID;
    }
}

// The captions under the cards only name the slots; the cards themselves turn.
TEST_F(DungeonScreensTest, TheInventorysCardsTurnAndTheirCaptionsOnlyNameTheSlots) {
    game.Press("Inventory");
    const View& inventory = *Dungeon().Views->CurrentView;
    for (const char* slot : {"Weapon", "Armor"}) {
        auto& card = inventory.Panel->Child<ItemCardControl>(slot);
        ASSERT_FALSE(card.Flipped) << slot;
        // Taps the caption first, while the card is still face up, so that a wrong turn would be
        // seen. Positions are in the interface camera's world and must be turned into screen
        // points for Tap.
        game.Tap(engine::Camera::Interface().WorldToScreen(card["BuyButton"].Element("ButtonFace").Position()));
        EXPECT_FALSE(card.Flipped) << slot;
        // The same kind of tap on the card proper does turn it, which shows that the first one did
        // not simply miss.
        game.Tap(engine::Camera::Interface().WorldToScreen(card.Element("CardCollider").Position()));
        EXPECT_TRUE(card.Flipped) << slot;
    }
    EXPECT_EQ(game.ViewID(), "Inventory");
}

TEST_F(DungeonScreensTest, AFindForAnEmptySlotIsWornAtOnceAndTheLuckyCoinRerollsOnce) {
    Find("Accessory_LuckyCoin");
    // With nothing worn in that slot there is nothing to compare, so the comparing screen is
    // skipped.
    EXPECT_EQ(game.ViewID(), "Inventory");
    game.Press("Back");

    Find("Pitchfork_Flaming");
    game.Press("UseOld");
    // The coin may turn the refused find into gear, which opens a screen, or into an item, which
    // goes to the item slot. Either one shows that the reroll took place.
    game.Await("the reroll", [&] { return game.ViewID() != "Dungeon" || !Dungeon().ItemSlot().empty(); });
    Dungeon().Views->SetView("Dungeon");
    // The second refusal meets a coin that has been used. After two seconds no new find may have
    // opened a screen.
    Find("Pitchfork_Flaming");
    game.Press("UseOld");
    game.Wait(2);
    EXPECT_EQ(game.ViewID(), "Dungeon");
    EXPECT_EQ(PickEquipmentView::Weapon, "Pitchfork");
}

TEST_F(DungeonScreensTest, AFindIsComparedOnlyWithAKnownItemOfItsOwnSlot) {
    // Compares without opening the screen: SetNewItem works from the gear worn in
    // PickEquipmentView. In the second case the worn weapon is unknown, and in the third the find
    // is no gear at all, so both have nothing to compare with.
    ViewPickGear& gear = *Dungeon().Views->GetView<ViewPickGear>();
    const struct {
        const char* Worn;
        const char* Found;
        std::string_view Compared;
    } cases[] = {{"Pitchfork", "Pitchfork_Flaming", "Pitchfork"},
                 {"NoSuchFork", "Pitchfork_Flaming", ViewPickGear::NoItem},
                 {"Pitchfork", "Slime", ViewPickGear::NoItem}};
    for (const auto& [worn, found, compared] : cases) {
        PickEquipmentView::Weapon = worn;
        gear.SetNewItem(found);
        EXPECT_EQ(gear.OldItem(), compared) << worn << found;
        // The blueprint and the name must agree: a null pointer exactly when the name is NoItem.
        EXPECT_EQ(gear.OldItemBlueprint != nullptr, compared != ViewPickGear::NoItem) << worn << found;
    }
}

TEST_F(DungeonScreensTest, EscapeClosesTheInventoryWhateverBackIsBoundTo) {
    // Looks up the row of the action by its name in column 0, since its place in the list is not
    // fixed here. The loop counts on there being such a row.
    int back = 0;
    while (engine::Bindings::Text(back, 0) != "Back") ++back;
    // Fills both key columns of Back with other keys, so that no binding of it leads to Escape any
    // more. BeginCapture takes the next key pressed as the new binding.
    for (const int slot : {1, 2}) {
        engine::Bindings::BeginCapture(back, slot);
        game.PressKey(slot == 1 ? engine::Key::F5 : engine::Key::F6);
    }
    // If the capture had failed, Escape might still be bound to Back and the rest would prove
    // nothing.
    ASSERT_EQ(engine::Bindings::Text("Back", 1), "F5");

    game.Press("Inventory");
    EXPECT_EQ(game.ViewID(), "Inventory");
    game.PressKey(engine::Key::Escape);
    EXPECT_EQ(game.ViewID(), "Dungeon");
    // The bindings are not part of the run, so they are set back for whoever comes next.
    engine::Bindings::ResetToDefaults();
}

TEST_F(DungeonScreensTest, TheExperienceBarStaysFullAtTheTopLevel) {
    Dungeon().GrantXP(AdventureController::XPForLevel(AdventureController::TopLevel));
    // Leaves no points to spend, so that only the bar is looked at.
    Dungeon().UpgradePoints = 0;
    game.Step(2);
    // The right end piece has a width only when the bar reaches that far. At the top level there
    // is no next level to measure progress against, and the bar must not drop to empty.
    EXPECT_GT(Dungeon().DungeonView()["XPBar"].Element("BarRight").Require<engine::Sprite>().Width(), 0);
}

TEST_F(DungeonScreensTest, TheMinimapShowsTheMostTellingThingInACell) {
    // Two things in one cell and only one dot to show them: the stairs win over the chest.
    At(1, 0).AddActor("Chest");
    At(1, 0).AddActor("Stairs");
    AddDummy(2, 0);
    AddDummy(3, 0);
    // This cell has a dummy just like the one beside it, but it is out of sight, so the map must
    // not give the foe away.
    At(3, 0).SetVisible(false);
    EXPECT_EQ(MinimapControl::ColorOf(&At(0, 0)), MinimapControl::HeroDot);
    EXPECT_EQ(MinimapControl::ColorOf(&At(1, 0)), MinimapControl::StairsDot);
    EXPECT_EQ(MinimapControl::ColorOf(&At(2, 0)), MinimapControl::FoeDot);
    EXPECT_EQ(MinimapControl::ColorOf(&At(3, 0)), MinimapControl::UnexploredDot);
}

TEST_F(DungeonScreensTest, TheResultsHeadlineHeadsTheListAndDriftsAwayWithIt) {
    // Each award is a letter for its kind, a colon and then a name or an amount.
    Dungeon().AwardsCollected = {"B:Forge", "S:UA_T_FiT", "J:5", "M:TownFrog", "G:250"};
    // Set before the view is opened, because the screen is filled from it at that moment.
    Dungeon().Views->GetView<DungeonCompleteView>()->bWon = DungeonFinishState::Won;
    Dungeon().Views->SetView("DungeonComplete");
    const View& results = *Dungeon().Views->CurrentView;
    EXPECT_EQ(results["TilePanel"].Offset, Vector3(50, -140, 0));  // until it drifts
    EXPECT_EQ(results["TilePanel"]["HeaderLeft"].Offset, Vector3(-300, -20, 1));
    EXPECT_EQ(results["TilePanel"]["HeaderRight"].Offset, Vector3(300, -20, 1));
    game.Step(2);
    // Reads the place on the screen and not the offset, so movement of the panel above a control
    // is included.
    const auto height = [&](std::string_view id) { return results.Panel->FindPath(id)->Position().y; };
    const float headline = height("TilePanel,CompleteText"), firstTile = height("TilePanel,AwardTile1");

    game.Wait(6);
    const float drift = height("TilePanel,AwardTile1") - firstTile;
    EXPECT_GT(drift, 300);
    // The headline moves by just as much as the first tile, so it belongs to the moving list and
    // does not stay behind at the top.
    EXPECT_FLOAT_EQ(height("TilePanel,CompleteText") - headline, drift);
}

TEST_F(DungeonScreensTest, ResultPlatesHaveTheirFixedHeightsAndScrollByThem) {
    Dungeon().AwardsCollected = {"B:Forge", "S:UA_T_FiT", "J:5", "M:TownFrog", "I:Pitchfork_Flaming", "G:250"};
    Dungeon().ItemEntries = {{"Pitchfork_Flaming", 1}};
    Dungeon().JewelsCollected = 3;
    Dungeon().MonsterGoldCollected = 20;
    Dungeon().JarGoldCollected = 5;
    // The plates in the order they hang in the list, each with its fixed height. The three sources
    // of gold share the last one.
    const std::pair<const char*, float> plates[] = {{"AwardTile1", 400}, {"AwardTile2", 400}, {"AwardTile3", 100},
                                                    {"AwardTile4", 300}, {"AwardTile5", 100}, {"ItemTile1", 150},
                                                    {"JewelTile", 250},  {"GoldTile", 350}};  // 250, 20 and 5 gold
    Dungeon().Views->SetView("DungeonComplete");
    const auto& list = Dungeon().Views->GetView<DungeonCompleteView>()->Child<ViewPanel>("TilePanel");

    float above = 0;
    for (const auto& [id, height] : plates) {
        EXPECT_EQ(list[id].Height, height) << id;
        // The first plate hangs 120 below the top, and each one after it is lower by the heights
        // so far and a gap of 40 each. The second is at -560: 120, then 400 and 40.
        EXPECT_EQ(list[id].Offset.y, -120 - above) << id;
        above += height + 40;
    }
    // All plates and gaps come to 2370. Less the last plate and its gap, the list scrolls by 1980,
    // which puts the last plate where the first one began.
    EXPECT_EQ(list.ScrollMax(), above - 350 - 40);
}

TEST_F(DungeonScreensTest, TheLookPaneOpensFromThePointTowardsTheMiddle) {
    ViewDungeon& screen = Dungeon().DungeonView();
    // MoveDetails takes pixels, while controls are laid out in interface units; this turns the one
    // into the other.
    const float toWorld = ViewControl::ScreenHeight() / engine::Screen::Height();
    const float halfWidth = ViewControl::ScreenWidth() / 2, paneWidth = halfWidth - 50;
    const struct {
        Vector2 Share;  // of the screen, from its lower left
        bool OpensLeft, HangsBelow;
    } quarters[] = {{{0.2f, 0.3f}, false, false},
                    {{0.8f, 0.3f}, true, false},
                    {{0.2f, 0.7f}, false, true},
                    {{0.8f, 0.7f}, true, true}};
    // The pane grows towards the middle from any quarter. On a screen 1366 wide it is 633 wide;
    // for a point at 0.8, or 1092.8, it opens to the left and begins at 459.8.
    for (const auto& [share, opensLeft, hangsBelow] : quarters) {
        const Vector2 pixel = share * engine::Screen::Size(), point = pixel * toWorld;
        screen.MoveDetails(pixel, "Sticky, and slow, and in no hurry at all.", "Slime");
        const ViewControl& pane = screen["LookDetails"];
        EXPECT_EQ(pane.Width, paneWidth);
        // The height follows the text, with 120 more for the title and the margins.
        EXPECT_FLOAT_EQ(pane.Height, pane["Text"].Height + 120);
        EXPECT_FLOAT_EQ(pane.Offset.x, opensLeft ? point.x - paneWidth : point.x) << share.x << share.y;
        EXPECT_FLOAT_EQ(pane.Offset.y, hangsBelow ? point.y - pane.Height : point.y) << share.x << share.y;
        // Closed each time, so the next quarter starts with no pane on the screen.
        screen.CloseDetails();
    }
}

// The title is in the letters of the text: small ones on a desktop, larger ones on a phone.
TEST_F(DungeonScreensTest, TheLookPanesTitleIsLetteredLikeItsText) {
    ViewDungeon& screen = Dungeon().DungeonView();
    std::map<int, float> height;
    for (const int formFactor : {2, 1}) {
        engine::Settings::SetInt("FormFactor", formFactor);
        // Short enough for a single line, so the heights of text and title can be compared as the
        // size of their letters.
        screen.MoveDetails({100, 100}, "Sticky.", "Slime");
        const ViewControl& pane = screen["LookDetails"];
        EXPECT_FLOAT_EQ(pane["Title"].Height, pane["Text"].Height) << formFactor;
        height[formFactor] = pane["Title"].Height;
        screen.CloseDetails();
    }
    EXPECT_GT(height[1], height[2]);
    engine::Settings::SetInt("FormFactor", 0);
}

TEST_F(DungeonScreensTest, TheMinimapFillsItsFrameWithTheRockFreePartOfTheLevel) {
    const Map& level = *Dungeon().CurrentMap;
    const auto window = [&] { return MinimapControl::WindowOn(level); };
    // The longer side of the level and one cell of rock on either end, but no more than
    // CellsAcross.
    const int whole = std::min(std::max(level.Width, level.Height) + 2, MinimapControl::CellsAcross);
    EXPECT_EQ(window().Side, whole);

    // Five cells by three, and a ring of rock round them, with the short side centred.
    for (int x = 0; x < level.Width; ++x) {
        // Starts from solid rock throughout, so that the only open cells are the fifteen opened
        // next.
        for (int y = 0; y < level.Height; ++y) level.GetCell(x, y)->Wall = WallTypes::Solid;
    }
    for (int dx = 0; dx < 5; ++dx) {
        for (int dy = 0; dy < 3; ++dy) At(dx, dy).Wall = WallTypes::Open;
    }
    // The longer side decides: 5 cells and the ring make 7. Across, one cell of rock is left on
    // each side, hence Middle.x - 1. Upwards, the 3 cells leave 4 over, two on each side, hence
    // Middle.y - 2.
    EXPECT_EQ(window(), (MinimapControl::Window{Middle.x - 1, Middle.y - 2, 7}));

    auto& minimap = Dungeon().DungeonView().Child<MinimapControl>("Minimap");
    // The walls were changed behind the minimap's back, so it has to be told to draw itself again
    // before its mesh is read.
    minimap.UpdateMap();
    const auto& corners = minimap.Element("MapMesh").Require<engine::Mesh>().Data().Coords;
    // The mesh shows only the part of the picture that the window fills, 7 cells out of
    // CellsAcross, stretched over the whole frame.
    EXPECT_FLOAT_EQ(corners.back().x, 7.0f / MinimapControl::CellsAcross);

    for (int dx = 0; dx < 5; ++dx) {
        for (int dy = 0; dy < 3; ++dy) At(dx, dy).Wall = WallTypes::Solid;
    }
    // A level without one open cell has nothing to frame, and the window comes back in its default
    // state.
    EXPECT_EQ(window(), MinimapControl::Window{});
}

}  // namespace
}  // namespace QuillonAdventures
