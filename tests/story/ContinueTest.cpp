/*
 * Checks that a saved game comes back as it was left, both along the whole campaign and between
 * save slots. The first test has a bot play the town's part of the story and quits at each new
 * stage, while wins are simply recorded. The second fills the slots with different games, loads
 * them in turn and compares a text summary of each. Both go through the same restart and menu
 * presses, and they need the town to have started before they read it.
 */
#include <set>

#include "core/Actor.h"
#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "heroes/ClassManager.h"
#include "playtest/TownBot.h"
#include "story/TownStory.h"
#include "support/GameTest.h"
#include "town/TownController.h"
#include "town/jobs/JobController.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/store/ShopView.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {
namespace {

class ContinueTest : public GameTest {
protected:
    static TownController& Town() { return *TownController::Instance; }

    // The first press opens the list of slots, where buttons count from 1: slot 2 is "b3". The
    // town's instance may exist before it has started, so both are awaited.
    void QuitAndContinue(int slot) {
        game.Restart();
        game.Wait(0.3f);
        game.Press("b1");
        game.Press(fmt::format("b{}", slot + 1));
        game.Await("the town", [] { return TownController::Instance && Town().bStarted; });
    }

    // Quits in the very frame in which the story moves on, and starts the errand over, until it is left in peace.
    void RunQuittingAtEveryStage(const Action& errand) {
        struct Quit {};
        for (bool done = false; !done;) {
            // The set remembers stages across errands, so each stage throws just once and the loop
            // ends when no new one turns up. Frames without a loaded game are passed over, as
            // there is no stage to read.
            game.OnFrame = [this](double) {
                if (!Rules::currentState()) return;
                if (stagesLeftAt.insert(TownController::TutorialStage()).second) throw Quit{};
            };
            try {
                // Loading is inside the try block because the story may also move on while the
                // town starts.
                QuitAndContinue(0);
                errand();
                done = true;
            } catch (const Quit&) {
                done = false;
            }
            // Cleared after success and after a quit alike, or the hook would go on throwing in
            // frames outside this loop.
            game.OnFrame = {};
        }
    }

    // What a player could see of the game that is loaded.
    std::string Portrait() {
        // Classes and buildings are added only when present, so something leaking in from another
        // slot changes the text.
        std::string text = fmt::format("stage {}, gold {}, quests {}, jobs {}", TownController::TutorialStage(),
                                       Rules::GetResource("Gold"), engine::Join(QuestManager::ActiveQuests(), " "),
                                       JobController::RunningJobs.Get().size());
        for (const std::string& heroClass : Rules::HeroClasses) {
            if (ClassManager::IsClassUnlocked(heroClass)) text += ", " + heroClass;
        }
        for (const auto building : {"Forge", "Woodmill", "Inn"}) {
            if (Town().FindBuilding(building)) text += fmt::format(", {}", building);
        }
        return text + ", " + engine::Join(Rules::GetItemsOfType("Weapon", "Farmer"), " ");
    }

    std::set<int> stagesLeftAt;
};

TEST_F(ContinueTest, TheStoryGoesOnFromEveryStageAtWhichItIsLeft) {
    Rules::currentGameSlot = 0;
    game.NewGame();
    Playtest::TownBot bot(game);
    for (const std::string& dungeon : Rules::CampaignDungeons) {
        // A quit repeats the whole errand from its beginning, so both steps must cope with work
        // that is already done.
        RunQuittingAtEveryStage([&] {
            bot.MakeTheRounds("Farmer");
            bot.SetOut(dungeon, "Farmer");
        });
        // The win is recorded without a fight. The next round begins by quitting, so the win has
        // to survive a reload for the story to go on.
        Rules::SetWonDungeon(dungeon + "_Easy", "Farmer", true);
    }
    RunQuittingAtEveryStage([&] { bot.MakeTheRounds("Farmer"); });

    EXPECT_GT(TownController::TutorialStage(), TownStory::EndingStage);
    EXPECT_THAT(stagesLeftAt, testing::IsSupersetOf({1, 2, 3, 4, -4000, 5, 6, 7, 8, 9, -9000, 10, 11, 12, 13, 14, 15}));
    EXPECT_THAT(QuestManager::ActiveQuests(), testing::IsEmpty());
    // Adds up what the completed quests promise. A reward paid twice or lost around a quit would
    // make the purse differ from this sum.
    int jewels = 0;
    for (const auto& quest : QuestManager::CompletedQuests())
        jewels += engine::ParseInt(CommandArgument(QuestManager::GetQuest(quest).Rewards));
    EXPECT_EQ(Rules::GetResource("Jewel"), jewels);
    for (const auto building : {"Forge", "Woodmill", "Inn", "Mansion", "Tower"})
        EXPECT_TRUE(Town().FindBuilding(building)) << building;
    for (const auto villager : {"TownSlime", "TownWisp"}) EXPECT_TRUE(Town().FindVillager(villager)) << villager;
}

TEST_F(ContinueTest, ThreeSlotsLoadedInTurnKeepToThemselves) {
    struct Slot {
        const char *Class, *Building, *Weapon, *Quest;
        int Stage;  // one that waits for a win
    };
    constexpr Slot slots[] = {{"Warrior", "Forge", "Pitchfork_Flaming", "POBB1", 5},
                              {"Archer", "Woodmill", "Pitchfork_Wealth", "Goat1", 18},
                              {"Thief", "Inn", "Pitchfork_FireWhip", "Tree1", 5}};
    std::vector<std::string> portraits;
    for (int i = 0; i < Rules::SaveSlotCount; ++i) {
        game.Restart();
        // The slot is chosen after the restart and before the new game, which is then kept there.
        Rules::currentGameSlot = i;
        game.NewGame();
        TownController::NextTutorialStage(slots[i].Stage);
        ClassManager::UnlockClass(slots[i].Class);
        Rules::AddItem(slots[i].Weapon);
        Rules::SetResource("Gold", 1000 * (i + 1));
        game.EnterTown();
        Town().BuildBuilding(slots[i].Building, 12, 12, false, false);
        // Only the second slot has a job running, so its summary says 1 where the others say 0.
        if (i == 1) JobController::StartJob("Farm1", Town().FindBuilding("Farm")->ID);
        QuestManager::AddQuest(slots[i].Quest);  // and left before it is announced
        portraits.push_back(Portrait());
    }
    EXPECT_EQ(portraits[2],
              "stage 5, gold 3000, quests Tree1, jobs 0, Farmer, Thief, Inn, Pitchfork Pitchfork_FireWhip");

    // Going up and back down loads each slot after a different one, and the second visits to 1 and
    // 0 show that the first changed nothing.
    for (const int i : {0, 1, 2, 1, 0}) {
        QuitAndContinue(i);
        game.Wait(2);
        EXPECT_EQ(game.ViewID(), "WorldMap");
        EXPECT_EQ(Portrait(), portraits[i]);

        // The screens remember their choices for as long as the program runs.
        Town().Views->SetView("Shop");
        EXPECT_EQ(ShopView::Class, "Farmer");
        // Leaves a class behind on purpose. After slot 0 this is Warrior, and the next slot must
        // open its shop with Farmer all the same.
        ShopView::Class = slots[i].Class;
        Town().Views->SetView("WorldMap");
        game.Press("SelectDungeon:Woods1");
        EXPECT_EQ(PickClassView::SelectedClass, "Farmer");
        game.Press("Start");
        // Either of the slot's own weapons will do, but one scrolled to in the previous slot would
        // fail.
        EXPECT_THAT(PickEquipmentView::Weapon, testing::AnyOf("Pitchfork", slots[i].Weapon));
        game.Press("ScrollWheelUpWeapon");
        PickClassView::SelectedClass = slots[i].Class;
    }
}

}  // namespace
}  // namespace QuillonAdventures
