/*
 * Takes quests through their life in QuestManager: added, announced, completed and paid, with the
 * dialogs in between confirmed by Accept. Which view is up matters, because under the Shop view
 * the announcements stay in their lists, while the Town view brings them up as dialogs. The last
 * test plays a whole tutorial quest and follows its hint text from one step to the next.
 */
#include "town/TownTest.h"
#include "town/quests/QuestManager.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using QuestsTest = TownTest;

TEST_F(QuestsTest, AQuestIsAnnouncedCompletedAndPaidOnce) {
    // Away from the Town view nothing is announced yet, so both lists can be read before a dialog
    // empties them.
    Town().Views->SetView("Shop");
    QuestManager::AddQuest("Goat1");
    // Added twice on purpose; NewQuests must still hold it once.
    QuestManager::AddQuest("Goat1");
    // This flag is the goal of Goat1. The steps that follow let the quest be found complete
    // without a call to CompleteQuest.
    Rules::SetGamestateInt("DW_WOODS2_HARD", 1);
    game.Step(5);
    EXPECT_THAT(QuestManager::NewQuests(), ElementsAre("Goat1"));
    EXPECT_THAT(QuestManager::CompletedQuestsMessages(), ElementsAre("Goat1"));

    const int jewels = Rules::GetResource("Jewel");
    TownController::DelayQuestComplete = 3;
    Town().Views->SetView("Town");
    game.AwaitView("_Dialog");
    EXPECT_TRUE(QuestManager::QuestActive("Goat1"));  // so far only announced
    game.Perform("Accept");
    game.AwaitView("_Dialog");
    // Neither completing nor adding it again may change the outcome: one entry in CompletedQuests,
    // 5 jewels in all, and nothing active.
    QuestManager::CompleteQuest("Goat1");
    QuestManager::AddQuest("Goat1");
    EXPECT_THAT(QuestManager::ActiveQuests(), IsEmpty());
    EXPECT_EQ(Rules::GetGamestateString("CompletedQuests"), ",Goat1");
    EXPECT_EQ(Rules::GetResource("Jewel"), jewels + 5);
}

TEST_F(QuestsTest, AnotherGameKnowsNothingOfThem) {
    QuestManager::AddQuest("Goat1");
    QuestManager::SetQuestStage("Goat1", 2);
    // Both the quest and its stage have to go with the old game, so the stage reads 0 again and
    // not the 2 set above.
    game.NewGame();
    EXPECT_FALSE(QuestManager::HasQuest("Goat1"));
    EXPECT_EQ(QuestManager::GetQuestStage("Goat1"), 0);
    EXPECT_THAT(QuestManager::NewQuests(), IsEmpty());
}

TEST_F(QuestsTest, QuestsWithNothingToAddOnCompletionCompleteAllTheSame) {
    Town().Views->SetView("Shop");
    for (const char* quest : {"A6", "Glacier1"}) QuestManager::AddQuest(quest);
    Rules::SetGamestateInt("DW_ICE1_EASY", 1);
    game.Step(3);
    EXPECT_THAT(QuestManager::CompletedQuestsMessages(), ElementsAre("Glacier1"));  // A6 waits for its dialog line
    for (const char* quest : {"A6", "Glacier1"}) {
        QuestManager::CompleteQuest(quest);
        // One step for the dialog to come up, since Accept goes to whatever is on screen at that
        // moment.
        game.Step();
        game.Perform("Accept");
        EXPECT_TRUE(QuestManager::CompletedQuest(quest));
    }
}

TEST_F(QuestsTest, AQuestWithoutARecordStillRunsItsCourse) {
    const Log::Recorder log;
    QuestManager::AddQuest("Mystery");
    game.AwaitView("_Dialog");
    game.Perform("Accept");
    bool closed = false;
    // The callback is expected only by the time the dialog has been accepted, and it has to run
    // even though the quest has no data behind it.
    QuestManager::CompleteQuest("Mystery", [&] { closed = true; });
    game.Step();
    game.Perform("Accept");
    EXPECT_TRUE(closed && QuestManager::CompletedQuest("Mystery"));
    EXPECT_TRUE(log.Saw("Mystery has no record"));
}

TEST_F(QuestsTest, TheHarvestLessonFollowsThePlayer) {
    // Accepts line after line until the view is reached, but gives up after 30 tries, or 15
    // seconds of game time, so a stuck chat fails instead of hanging.
    const auto readOn = [this](std::string_view view) {
        for (int line = 0; line < 30 && game.ViewID() != view; ++line) {
            game.Wait(0.5f);
            game.Perform("Accept");
        }
        // Inside a lambda a failed ASSERT leaves only the lambda; the test itself runs on.
        ASSERT_EQ(game.ViewID(), view);
    };
    Rules::SetResource("Gold", 150);
    Rules::SetResource("Jewel", 2);
    QuestManager::AddQuest("FF1");
    game.AwaitView("_Dialog");
    readOn("Town");
    EXPECT_TRUE(Find("Farm").HasPart("TutorialTarget"));

    Town().ClickBuilding(Find("Farm"));
    game.Wait(0.2f);
    EXPECT_THAT(QuestManager::TutorialText, testing::HasSubstr("harvest job"));
    // Sends the input bound to the menu's second entry instead of tapping it. With a shorter menu,
    // at() throws.
    game.Perform(Find("Farm").Menu->menuItems.at(1).Input);
    game.Wait(0.2f);
    EXPECT_EQ(QuestManager::TutorialText, "Hit start to begin the job.");
    game.Press("Start");
    game.AwaitView("Chat");
    readOn("JobDialog");
    game.Press("Hurry");
    // The first Hurry only asks for a second one, so the job is not hurried by a single slip.
    EXPECT_EQ(QuestManager::TutorialText, "Tap Hurry again.");
    game.Press("Hurry");
    game.Step();  // the lesson finds the job ripe in one frame and stops pointing in the next
    EXPECT_FALSE(Find("Farm").HasPart("TutorialTarget"));
    game.Press("Collect");
    for (int line = 0; line < 30 && !QuestManager::CompletedQuest("FF1"); ++line) {
        game.Wait(0.5f);
        game.Perform("Accept");
    }
    EXPECT_TRUE(QuestManager::CompletedQuest("FF1"));
}

}  // namespace
}  // namespace QuillonAdventures
