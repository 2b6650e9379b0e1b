/*
 * Reads the quest XML into the static map Quests, which the rest of the town can look up by id.
 * Both LoadBlueprints lead to Load, which empties the map and passes the root element to
 * LoadQuests, and that builds one record per element and settles repeated ids.
 */
#include "town/quests/QuestFactory.h"

#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

void QuestFactory::LoadBlueprints() {
    // An empty map counts as not yet read, so a file that was missing or held no quests is tried
    // again.
    if (Quests.empty()) LoadBlueprints(false, false, false);
}

void QuestFactory::LoadBlueprints(bool bInherit, bool /*bCallLoadBlueprint*/, bool /*bLoadMods*/) {
    const auto xml = engine::Resources::LoadText("Data/Quests");
    if (!xml) {
        // A failed read drops the old records too, so none outlive their file.
        Quests.Clear();
        return Log::Error("Could not load Quests.xml...");
    }
    Load(*xml, bInherit);
}

void QuestFactory::Load(std::string_view xml, bool bInherit) {
    Quests.Clear();
    LoadQuests(engine::XmlDocument::Parse(xml, "Data/Quests").Root(), bInherit, true);
}

void QuestFactory::LoadQuests(engine::XmlNode quests, bool bInherit, bool bPrimaryBlueprints) {
    for (const engine::XmlNode node : quests.Children("quest")) {
        QuestBlueprint quest = LoadQuest(node, bInherit);
        // A copy, because the quest is moved into the map while its id is still needed.
        const std::string id = quest.ID;
        if (!Quests.Contains(id)) {
            Quests.Add(id, std::move(quest));
        } else if (bPrimaryBlueprints) {
            Log::Error("{}: a second quest with this id", node.Where());
        } else {
            Quests[id] = std::move(quest);
        }
    }
}

QuestBlueprint QuestFactory::LoadQuest(engine::XmlNode quest, bool /*bInherit*/) {
    std::string text;
    for (const engine::XmlNode part : quest.Children("text")) text = part.Text();  // the last one counts
    return {quest.Required("ID"),    quest.String("Name"),    text,
            quest.String("Dungeon"), quest.String("Rewards"), quest.String("CompleteScript")};
}

}  // namespace QuillonAdventures
