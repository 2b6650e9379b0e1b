// Villagers who hand out a quest when their quest bubble is tapped.
#include "core/Actor.h"
#include "town/quests/QuestManager.h"
#include "town/villagers/TownBrain.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// Gives its quest at once.
class VillagerQuest : public IPart {
public:
    std::string QuestID = "A3";

    static void Describe(PartType<VillagerQuest>& type) { type.Field("QuestID", &VillagerQuest::QuestID); }

    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "QuestBubbleClicked"); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "QuestBubbleClicked") GiveQuest();
        return true;
    }

protected:
    // AddQuest ignores a quest that the player already has, but the bubble is closed either way. A
    // villager without a TownBrain still gives its quest.
    void GiveQuest() const {
        QuestManager::AddQuest(QuestID);
        if (auto* brain = ParentObject().GetPart<TownBrain>()) brain->CloseQuestBubble();
    }
};
REGISTER_PART(VillagerQuest);

// Has its say first.
class VillagerChatQuest : public VillagerQuest {
public:
    std::string ChatID = "Tutorial1_3c";

    static void Describe(PartType<VillagerChatQuest>& type) {
        type.Inherit<VillagerQuest>().Field("ChatID", &VillagerChatQuest::ChatID);
    }

    void Register(Actor& owner) override {
        // Needed for the tap: the base class is what registers "QuestBubbleClicked" for this part.
        VillagerQuest::Register(owner);
        owner.RegisterPartEvent(*this, "Thinking");
    }

    // Does not call the base version, which would give the quest at once instead of after the
    // chat.
    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "QuestBubbleClicked") {
            // The callback holds this part by pointer, so the villager must outlast the chat.
            ViewManager::Manager->ShowChat(ChatID, [this] { GiveQuest(); });
        } else if (event.ID == "Thinking" && QuestManager::CompletedQuest(QuestID)) {
            // TownBrain sends "Thinking" every town frame, so the bubbles also go when the quest
            // was completed by some other route than this villager.
            if (auto* brain = ParentObject().GetPart<TownBrain>()) {
                brain->CloseQuestBubble();
                brain->CloseWaitBubble();
            }
        }
        return true;
    }
};
REGISTER_PART(VillagerChatQuest);

}  // namespace QuillonAdventures
