/*
 * Ties quest ids to the code that decides whether a quest is done and to what happens on
 * completion. Find looks an id up in one fixed table. Most checks only read the saved game, but a
 * few also act whenever they are asked: they set the tutorial text, open chats or move a quest's
 * stage. They must therefore stand being called again and again.
 */
#include "town/quests/QuestHandlers.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"
#include "town/jobs/JobController.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/PieMenu.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/JobDialogView.h"

namespace QuillonAdventures {

namespace {

// False while there is no ViewManager, so a check that asks this first may use the manager
// afterwards.
bool OnScreen(std::string_view view) { return ViewManager::Manager && ViewManager::Manager->IsCurrent(view); }

auto Won(std::string_view dungeon) {
    // The lambda keeps a view and not the text, as do those of Built and PlayChat. The name must
    // outlive the table, which string literals do.
    return [dungeon] { return Rules::WonDungeonOnAnyLevel(dungeon); };
}

auto Built(std::string_view building) {
    return [building] { return Rules::GetGamestateInt(fmt::format("Count_{}", building)) > 0; };
}

// For a quest that its own check cannot complete.
bool Never() { return false; }

// A completion with nothing to add. Unlike a missing one, it is not worth a line in the log.
void Nothing() {}

Action PlayChat(std::string_view chat) {
    return [chat] { ViewManager::Manager->ShowChat(chat); };
}

bool SavedUpForFarm() {
    constexpr int Price = 200;
    constexpr std::string_view Hint = "You don't have enough gold to buy the farm!";
    const bool enough = Rules::GetResource("Gold") >= Price;
    // The hint shows only while a building is being picked: with 199 gold it appears, and with
    // 200, or on another screen, it goes. Only this very hint is cleared, so another quest's text
    // is left alone.
    if (!enough && OnScreen("PickBuilding")) {
        QuestManager::TutorialText = Hint;
    } else if (QuestManager::TutorialText == Hint) {
        QuestManager::TutorialText.clear();
    }
    return enough;
}

bool ExplainPresentsOnce() {
    if (OnScreen("Town") && Rules::GetGamestateInt("YuleChat2") == 0 && QuestManager::NewQuests().empty()) {
        // The flag is in the save, so the chat opens once a game and not at every check. The check
        // itself always answers false.
        Rules::SetGamestateInt("YuleChat2", 1);
        ViewManager::Manager->QuickChat("Yuletide2");
    }
    return false;
}

// Leads the player through starting, hurrying and collecting a first job. Its last chat completes it.
namespace HarvestLesson {

constexpr std::string_view Quest = "FF1";
// The order counts, because stages are compared with "less than". The assertion stops the build if
// the last one exceeds what QuestManager allows.
enum Stage { Begun, HurryExplained, Ripe };
static_assert(Ripe <= QuestManager::LastStage);

void PointAtFarm(bool point) {
    Actor* farm = TownController::Instance ? TownController::Instance->FindBuilding("Farm") : nullptr;
    // Returns when the farm is missing or already as wanted, so that repeated calls do not pile up
    // parts.
    if (!farm || farm->HasPart("TutorialTarget") == point) return;
    if (point) {
        farm->AddPart("TutorialTarget");
    } else {
        farm->RemovePart(farm->GetPart("TutorialTarget"));
    }
}

// Serves as the quest's completion and also runs from Update once the job is ripe.
void End() {
    PointAtFarm(false);
    QuestManager::TutorialText.clear();
}

void GuideOnJobScreen(const JobStatus* job) {
    constexpr double HoursPerHurry = 4;
    if (!job) {
        QuestManager::TutorialText = "Hit start to begin the job.";
    } else if (job->Complete()) {
        QuestManager::SetQuestStage(Quest, Ripe);
    } else if (job->HoursLeft() < HoursPerHurry) {
        QuestManager::TutorialText = "Tap Hurry again.";
    } else {
        // The stage remembers that the chat was shown, while the text below is set on every call.
        if (QuestManager::GetQuestStage(Quest) < HurryExplained) {
            ViewManager::Manager->ShowChat("FF1_2");
            QuestManager::SetQuestStage(Quest, HurryExplained);
        }
        QuestManager::TutorialText = "You can speed up a job by spending jewels.\nTap Hurry";
    }
}

void Guide() {
    PointAtFarm(true);
    // Asked before the screens, so an open menu's hint wins whichever view is current.
    if (PieMenuManager::Instance().bActive()) {
        QuestManager::TutorialText =
            "You can assign villagers to jobs.\nYou have 1 villager to assign.\nTap on the harvest job.";
    } else if (OnScreen("JobDialog")) {
        GuideOnJobScreen(ViewManager::Manager->GetView<JobDialogView>()->Status());
    } else {
        // Any other screen clears the text, so no hint stays where it does not apply.
        QuestManager::TutorialText = OnScreen("Town") ? "Tap on a building\nto see which jobs\nare available." : "";
    }
}

bool Update() {
    // Guide may raise the stage to Ripe itself. End then runs from the next call on.
    if (QuestManager::GetQuestStage(Quest) < Ripe) {
        Guide();
    } else {
        End();
    }
    // Ripe alone says that the job has finished. That no job runs at "Farm1" any more shows that
    // it was collected.
    const bool collected = QuestManager::GetQuestStage(Quest) == Ripe && !JobController::IsAnyJobRunning("Farm1");
    const bool chatHeard = std::ranges::count(QuestManager::CompletedQuestsMessages(), Quest) > 0;
    if (collected && !chatHeard && OnScreen("Town")) {
        // Set after End, which would otherwise wipe it. Once the chat is among the completed
        // messages, neither comes again.
        QuestManager::TutorialText = "As you build more cottages,\nyou earn more villagers\nto assign to jobs.";
        ViewManager::Manager->ShowChat("FF1_3");
    }
    return false;
}

}  // namespace HarvestLesson

}  // namespace

const QuestHandlers* QuestHandlers::Find(std::string_view quest) {
    // Built at the first call and constant afterwards, so the pointers handed out stay valid.
    // Glacier1, Glacier2 and Yule1 have a check but no completion.
    static const engine::StringMap<QuestHandlers> table{
        {"Goat1", {Won("Woods2"), Nothing}},
        {"Tree1", {Won("Woods3"), Nothing}},
        {"Swamp1", {Won("Swamp1"), Nothing}},
        {"Swamp2", {Won("Swamp2"), Nothing}},
        {"Swamp3", {Won("Swamp3"), Nothing}},
        {"Hills1", {Won("Hills1"), Nothing}},
        {"Hills2", {Won("Hills2"), Nothing}},
        {"Hills3", {Won("Hills3"), Nothing}},
        {"Glacier1", {Won("Ice1")}},
        {"Glacier2", {Won("Ice2")}},
        {"Yule1", {ExplainPresentsOnce}},
        {"FF1", {HarvestLesson::Update, HarvestLesson::End}},
        {"A1", {Built("Farm"), Nothing}},
        {"A2", {[] { return Rules::WonDungeon("Woods1_Easy"); }, Nothing}},
        {"A3", {Built("Forge"), Nothing}},
        {"A3_2", {Built("Cottage"), PlayChat("A3.2_Complete")}},
        {"A3_3", {SavedUpForFarm, PlayChat("A3_3_Complete")}},
        {"A4", {[] { return ClassManager::GetClassLevel("Farmer") > 1; }, PlayChat("A4_Complete")}},
        {"A5", {Built("Forge"), PlayChat("A5_Complete")}},
        {"A6", {Never, Nothing}},
    };
    const auto found = table.find(quest);
    // Null tells the caller that the quest has no handlers at all.
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace QuillonAdventures
