#include "town/quests/QuestFactory.h"

#include "engine/storage/Xml.h"

namespace QuillonAdventures {

void QuestFactory::LoadBlueprints() {
    if (!Quests.empty()) return;
    const auto file = engine::XmlDocument::Load("Data/Quests");
    if (!file) return Log::Error("Could not load Quests.xml...");
    for (const engine::XmlNode node : file->Root().Children("quest")) {
        const std::string id = node.Required("ID");
        if (Quests.Contains(id)) {
            Log::Error("{}: a second quest with this id", node.Where());
            continue;
        }
        const engine::XmlNode text = node.Child("text");
        Quests.Add(id, {id, node.String("Name"), text ? text.Text() : "", node.String("Dungeon"),
                        node.String("Rewards"), node.String("CompleteScript")});
    }
}

}  // namespace QuillonAdventures
