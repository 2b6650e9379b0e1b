#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "town/quests/QuestFactory.h"

namespace QuillonAdventures {

// Gives, watches and completes quests. Their lists and stages are read from the save each time, so they can never be
// those of another slot.
class QuestManager {
public:
    // A hint shown over every screen while it is not empty.
    static inline std::string TutorialText;

    // Quests that the town has yet to announce, or to complete. They outlive a scene, but not the loaded game.
    static std::deque<std::string>& NewQuests();
    static std::deque<std::string>& CompletedQuestsMessages();

    static std::vector<std::string> ActiveQuests();
    static std::vector<std::string> CompletedQuests();
    static int ActiveQuestCount() { return static_cast<int>(ActiveQuests().size()); }
    static bool QuestActive(std::string_view id);
    static bool CompletedQuest(std::string_view id);
    static bool HasQuest(std::string_view id) { return QuestActive(id) || CompletedQuest(id); }
    // A quest without a record is logged, goes by its id and grants nothing.
    static QuestBlueprint GetQuest(std::string_view id);

    static constexpr int LastStage = 2;  // the furthest that any quest's handler takes its stage
    static int GetQuestStage(std::string_view id);
    static void SetQuestStage(std::string_view id, int stage);

    static void AddQuest(std::string_view id);
    // `after` runs when the "Quest Complete" dialog closes, in place of the quest's own completion handler.
    static void CompleteQuest(std::string_view id, Action after = {});
    // Forgets that a quest was ever given.
    static void RemoveQuest(std::string_view id);
    static void GrantReward(std::string_view reward);

    // Readies the quest state for a town. The lists are read from the save at each use, so nothing is loaded.
    static void Init() {}
    // Queues the active quests that are done.
    static void Update();
};

}  // namespace QuillonAdventures
