/*
 * Watches the townsfolk walk, think and talk. TownBrain moves them by itself, so most tests speed
 * it up and then let the game run under game.Until, checking a rule each time its condition is
 * asked. The talking tests wait for a thought bubble, tap it and press on through the chats until
 * a flag, a view or a villager's departure shows that the scene is over.
 */
#include <set>

#include "dungeon/run/ActorPhysics.h"
#include "town/TownTest.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/YulePresent.h"
#include "town/quests/QuestManager.h"
#include "town/villagers/TownBrain.h"

namespace QuillonAdventures {
namespace {

class VillagersTest : public TownTest {
protected:
    // A bubble comes when the villager feels like it, hence the long wait. Its place is read from
    // the skeleton only afterwards, because the bone does not exist before the bubble does.
    void TapBubble(const Actor& villager) {
        game.Await(
            "a thought", [&] { return Shows(villager, "ThoughtBubble"); }, 80);
        TapWorld(villager.GetSkeleton().GetNamedBone("ThoughtBubble")->BoneObject.Position());
    }

    // Presses on through chats and dialogs, and lists the views that came by.
    std::set<std::string> ListenUntil(const std::function<bool()>& done) {
        std::set<std::string> views;
        // Stops after 200 presses, or 60 seconds of game time, so a scene that never ends fails
        // with the name of its last view. Each view is noted before the press that may close it.
        for (int press = 0; press < 200 && !done(); ++press) {
            views.insert(game.ViewID());
            game.Perform("Accept");
            game.Wait(0.3f);
        }
        EXPECT_TRUE(done()) << "still on " << game.ViewID();
        return views;
    }
};

TEST_F(VillagersTest, VillagersWalkHomeAndKeepToDryOpenGround) {
    Actor& goat = *Town().AddVillager("TownGoat", 9, 52);
    // There is one villager to a blueprint; asking again returns the goat that is already there,
    // where it stands.
    EXPECT_EQ(Town().AddVillager("TownGoat"), &goat);
    goat.GetPart<TownBrain>()->WalkSpeed = 400;
    const bool home = game.Until(
        [&] {
            // Checked in the condition so that it covers the whole way home, not just the arrival.
            for (const Actor* villager : Town().Villagers) EXPECT_FALSE(TownCell::Of(*villager)->IsBlocked());
            return Find("Farm").CellDistanceTo(goat) <= 7;
        },
        200);
    EXPECT_TRUE(home);
}

// The town's column of buttons hides its west edge. The frog has no building yet and roams; the goat keeps to the farm.
TEST_F(VillagersTest, VillagersComeOutFromBehindTheTownButtonsAndStayInSight) {
    Actor& frog = *Town().AddVillager("TownFrog", 3, 31);
    Actor& goat = *Town().AddVillager("TownGoat", 1, 30);
    const auto hidden = [](const Actor& villager) {
        return TownController::BehindTownBar(villager.pPhysics()->Position());
    };
    // Both must start out hidden, or the test would pass without anyone having moved.
    ASSERT_TRUE(hidden(frog) && hidden(goat));
    for (Actor* villager : {&frog, &goat}) villager->GetPart<TownBrain>()->WalkSpeed = 400;
    EXPECT_TRUE(game.Until([&]() -> bool { return !hidden(frog) && !hidden(goat); }, 30));

    // The condition below always returns false, so the game runs its full 120 and each look is
    // counted. Counting gives one failure at the end instead of one per look.
    int glimpses = 0;
    game.Until(
        [&] {
            glimpses += static_cast<int>(hidden(frog) || hidden(goat));
            return false;
        },
        120);
    EXPECT_EQ(glimpses, 0);
    // Those who come to town without a place of their own are set down in sight too.
    for (const char* newcomer : {"TownWisp", "TownSpider", "TownShroom", "TownPedlar", "TownButler"}) {
        // A newcomer who does not come yields null and is passed over.
        if (const Actor* villager = Town().AddVillager(newcomer)) {
            EXPECT_FALSE(hidden(*villager)) << newcomer;
        }
    }
}

// Only the screen's left edge lies behind the buttons: a villager west of what the player looks at is not herded east.
TEST_F(VillagersTest, OneOutOfSightToTheWestWandersAsEver) {
    Actor& frog = *Town().AddVillager("TownFrog", 3, 31);
    frog.GetPart<TownBrain>()->WalkSpeed = 400;
    const auto onScreen = [&] { return TownController::MainCamera().WorldToScreen(frog.pPhysics()->Position()).x; };
    // Moves the camera until the frog is 300 pixels beyond the left edge. The check inside ends
    // the test if panning no longer moves him, since the loop would otherwise run for ever.
    while (onScreen() > -300) {
        const float before = onScreen();
        TownController::PanCamera({-200, 0});
        ASSERT_LT(onScreen(), before) << "the town ends before the frog is out of sight";
    }
    EXPECT_FALSE(TownController::BehindTownBar(frog.pPhysics()->Position()));
    game.Until(
        [&] {
            EXPECT_FALSE(TownController::BehindTownBar(frog.pPhysics()->Position()));
            return false;
        },
        60);
    // Still off the screen after all that time. Had he been herded out from behind the buttons, he
    // would have come into view.
    EXPECT_LT(onScreen(), 0);
}

// Where the town's buttons hide part of the farm's ground, its folk used to stand in a heap beside it.
TEST_F(VillagersTest, NeighboursKeepTheirElbowroom) {
    // A walker holds the cell he is on and the one he is heading for. Without the second, two
    // could set out for neighbouring cells and be noticed only on arrival.
    const auto cells = [](const Actor& villager) {
        std::vector<const Cell*> held{villager.CurrentCell()};
        if (const Cell* next = villager.GetPart<TownBrain>()->DestinationCell) held.push_back(next);
        return held;
    };
    for (const char* folk : {"TownGranny", "TownMiller", "TownSheep", "TownSlime", "TownGoat", "TownHen"}) {
        ASSERT_TRUE(Town().AddVillager(folk)) << folk;
    }
    for (Actor* villager : Town().Villagers) villager->GetPart<TownBrain>()->WalkSpeed = 400;
    std::string crowded;
    game.Until(
        [&] {
            for (const Actor* one : Town().Villagers) {
                for (const Actor* other : Town().Villagers) {
                    // Comparing the addresses takes each pair once and leaves out a villager
                    // paired with himself. Someone still behind the buttons is not held to the
                    // rule, as he first has to get out.
                    if (one >= other || TownController::BehindTownBar(one->pPhysics()->Position())) continue;
                    for (const Cell* mine : cells(*one)) {
                        for (const Cell* theirs : cells(*other)) {
                            if (glm::distance(mine->Center, theirs->Center) < TownController::Elbowroom)
                                crowded = one->Blueprint + " beside " + other->Blueprint;
                        }
                    }
                }
            }
            // Ends at the first pair found too close, and its names then show up in the failure
            // below.
            return !crowded.empty();
        },
        300);
    EXPECT_EQ(crowded, "");
}

TEST_F(VillagersTest, OneWhoIsBuiltOverWalksOut) {
    const Actor& frog = *Town().AddVillager("TownFrog", 20, 10);
    // The inn is put down over the cell where the frog stands. He must neither be stuck inside nor
    // keep the building from going up.
    Build("Inn", 20, 8);
    EXPECT_TRUE(game.Until([&] { return !TownCell::Of(frog)->Building; }, 60));
}

TEST_F(VillagersTest, ABubbleOverABuildingTakesTheTap) {
    const Actor& frog = *Town().AddVillager("TownFrog", 10, 24);
    // Puts his own next thought off, so that no new bubble follows the one called up here and the
    // check for its absence holds.
    frog.GetPart<TownBrain>()->NextThought = 60;
    frog.GetPart<TownBrain>()->ShowThoughtBubble();
    TapBubble(frog);
    EXPECT_FALSE(Shows(frog, "ThoughtBubble"));
    // The tap must stop at the bubble and not go on to open the menu of the building behind it.
    EXPECT_FALSE(PieMenuManager::Instance().bActive());
}

TEST_F(VillagersTest, TheSlimeTellsHisHistory) {
    TapBubble(*Town().AddVillager("TownSlime", 10, 22));
    // Set as soon as the bubble is tapped, before any line has been read.
    EXPECT_EQ(Rules::GetGamestateInt("SpencerChat"), 1);
    EXPECT_THAT(ListenUntil([&] { return game.ViewID() == "Town"; }), testing::Contains("FadeToBlack"));
}

TEST_F(VillagersTest, ThePinkWispGivesHerQuestAndLeavesWhenTheTownIsDecked) {
    const Actor& wisp = *Town().AddVillager("TownPinkWisp", 10, 22);
    TapBubble(wisp);
    // Both are needed: the flag may be set while the chat is still open, and the Town view alone
    // is also what was there before it began.
    ListenUntil([&] { return Rules::GetGamestateInt("YuleChat2") == 1 && game.ViewID() == "Town"; });

    int x = 16;
    for (const std::string& set : YulePresent::BuildPresentList(true)) {
        // The blueprint is the part before the first comma; an entry without a comma is taken
        // whole.
        const std::string piece = set.substr(0, set.find(','));
        BuildingManager::UnlockBuilding(piece);
        // Side by side along row 7, each one cell further on from 16. A piece is unlocked before
        // it is built.
        Build(piece, x++, 7);
    }
    // The same wisp is tapped again, and now that the decorations stand, her talk leads to the
    // choice of a reward instead of the quest.
    TapBubble(wisp);
    ListenUntil([&] { return game.ViewID() == "PickReward"; });
    game.Wait(2);
    game.Press("PickItem:Accessory_TutuvusCostume");
    ListenUntil([&] { return wisp.bDestroyed; });
    EXPECT_TRUE(QuestManager::CompletedQuest("Yule1"));
    EXPECT_TRUE(Rules::HasItem("Accessory_TutuvusCostume"));
}

}  // namespace
}  // namespace QuillonAdventures
