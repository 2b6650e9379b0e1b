/*
 * Keeps quest progress in the game state, as one string of active ids, one of completed ids and a
 * stage number per quest. AddQuest puts an id in the first string and queues it for announcement,
 * and CompleteQuest moves it to the second, pays the reward and opens the dialog. Update only asks
 * the handlers of active quests whether they are done and queues those that are; it completes
 * nothing itself. The two queues live in memory alone and start afresh when the game state's
 * generation changes.
 */
#include "town/quests/QuestManager.h"

#include <algorithm>

#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "frontend/Platform.h"
#include "presentation/SoundManager.h"
#include "town/quests/QuestHandlers.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/QuestCompleteView.h"

namespace QuillonAdventures {

namespace {

constexpr std::string_view ActiveKey = "ActiveQuests";        // "[FF1][Goat1]"
constexpr std::string_view CompletedKey = "CompletedQuests";  // ",A1,A2"

struct QuestMessages {
    int Generation = -1;
    std::deque<std::string> Given;
    std::deque<std::string> Done;
};

// The queues are emptied on the first access after the generation changes, not at the change
// itself, so callers should ask again at each use rather than hold the reference.
QuestMessages& MessagesOfThisGame() {
    static QuestMessages messages;
    if (messages.Generation != Rules::GameStateGeneration()) messages = {Rules::GameStateGeneration(), {}, {}};
    return messages;
}

// The brackets keep one id from matching inside another: a search for "[A1]" does not hit "[A11]".
std::string ActiveEntry(std::string_view id) { return fmt::format("[{}]", id); }

std::string QuestStageKey(std::string_view id) { return fmt::format("QS_{}", id); }

void Deactivate(std::string_view id) {
    Rules::SetGamestateString(ActiveKey, engine::ReplaceAll(Rules::GetGamestateString(ActiveKey), ActiveEntry(id), ""));
}

// The action keeps the pointer that Find returned, not a copy, so the handlers must still exist
// when the dialog closes.
Action CompletionHandler(std::string_view id) {
    const QuestHandlers* handlers = QuestHandlers::Find(id);
    if (!handlers || !handlers->Complete) {
        Log::Info("No handler for CompleteQuest_{}", id);
        return {};
    }
    return [handlers] { engine::Guarded("Exception execution quest method: ", handlers->Complete); };
}

}  // namespace

std::deque<std::string>& QuestManager::NewQuests() { return MessagesOfThisGame().Given; }

std::deque<std::string>& QuestManager::CompletedQuestsMessages() { return MessagesOfThisGame().Done; }

std::vector<std::string> QuestManager::ActiveQuests() {
    OrderedMap<bool> ids;  // a damaged save may list a quest twice
    const std::string saved = engine::ReplaceAll(Rules::GetGamestateString(ActiveKey), "[", "");
    // "[FF1][Goat1]" has become "FF1]Goat1]" here, and splits into FF1 and Goat1.
    for (const std::string& id : engine::SplitNonEmpty(saved, ']')) ids[id] = true;
    return ids.Keys();
}

std::vector<std::string> QuestManager::CompletedQuests() {
    // The saved list starts with a comma, as in ",A1,A2"; the empty piece before it is dropped.
    return engine::SplitNonEmpty(Rules::GetGamestateString(CompletedKey), ',');
}

bool QuestManager::QuestActive(std::string_view id) {
    return engine::Contains(Rules::GetGamestateString(ActiveKey), ActiveEntry(id));
}

bool QuestManager::CompletedQuest(std::string_view id) { return std::ranges::count(CompletedQuests(), id) > 0; }

QuestBlueprint QuestManager::GetQuest(std::string_view id) {
    if (const QuestBlueprint* quest = QuestFactory::Quests.Find(id)) return *quest;
    Log::Error("The quest {} has no record", id);
    return {.ID = std::string(id), .Name = std::string(id)};
}

int QuestManager::GetQuestStage(std::string_view id) { return Rules::GetGamestateInt(QuestStageKey(id)); }

void QuestManager::SetQuestStage(std::string_view id, int stage) {
    // Setting the same stage again does nothing, so a handler may repeat the call each frame
    // without logging an event each time.
    if (stage == GetQuestStage(id)) return;
    Rules::SetGamestateInt(QuestStageKey(id), stage);
    MetricsManager::LogEvent(fmt::format("Quest:{}:{}", id, stage));
}

void QuestManager::AddQuest(std::string_view id) {
    // Counts completed quests too, so a finished quest can be given again only after RemoveQuest.
    if (HasQuest(id)) return;
    MetricsManager::LogEvent(fmt::format("Quest:{}:Add", id));
    Rules::SetGamestateString(ActiveKey, Rules::GetGamestateString(ActiveKey) + ActiveEntry(id));
    NewQuests().emplace_back(id);
    // RemoveQuest leaves the stage in the save, so a quest given a second time has to be put back
    // to 0 here.
    SetQuestStage(id, 0);
}

void QuestManager::CompleteQuest(std::string_view id, Action after) {
    // Once the id has left the active list a second call stops here, which keeps the reward from
    // being paid twice.
    if (!QuestActive(id)) return;
    MetricsManager::LogEvent(fmt::format("Quest:{}:Complete", id));
    Rules::SetGamestateString(CompletedKey, fmt::format("{},{}", Rules::GetGamestateString(CompletedKey), id));
    Deactivate(id);
    const QuestBlueprint quest = GetQuest(id);
    GrantReward(quest.Rewards);
    QuestCompleteView::Quest = id;
    SoundManager::PlaySound("Complete");
    ViewManager::Manager->ShowDialog(quest.Name, "Quest Complete", after ? std::move(after) : CompletionHandler(id));
}

void QuestManager::RemoveQuest(std::string_view id) {
    Deactivate(id);
    std::string others;
    for (const std::string& quest : CompletedQuests()) {
        // Writes the comma before each id, as CompleteQuest does: taking A1 out of ",A1,A2" leaves
        // ",A2".
        if (quest != id) others += "," + quest;
    }
    Rules::SetGamestateString(CompletedKey, others);
}

// Takes "name:amount" pairs split by commas. "Gold:50,Wood" adds 50 Gold, then logs "Wood" because
// it has no amount; one bad entry does not stop the others.
void QuestManager::GrantReward(std::string_view reward) {
    for (const std::string& entry : engine::SplitNonEmpty(reward, ',')) {
        const std::vector<std::string> fields = engine::Split(entry, ':');
        if (const auto amount = fields.size() > 1 ? engine::TryParseInt(fields[1]) : std::nullopt) {
            Rules::AddResource(fields[0], *amount);
        } else {
            Log::Error("Skipping the malformed reward {}", entry);
        }
    }
}

void QuestManager::Update() {
    for (const std::string& id : ActiveQuests()) {
        const QuestHandlers* handlers = QuestHandlers::Find(id);
        const bool done = handlers && handlers->Update();
        // A handler may go on returning true while its quest waits to be completed, so an id
        // already in the queue is not added again.
        if (done && std::ranges::count(CompletedQuestsMessages(), id) == 0) CompletedQuestsMessages().push_back(id);
    }
}

}  // namespace QuillonAdventures
