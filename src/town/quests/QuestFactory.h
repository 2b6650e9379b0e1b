#pragma once

#include <string>

#include "core/Prelude.h"

namespace engine {
class XmlNode;
}

namespace QuillonAdventures {

struct QuestBlueprint {
    std::string ID;
    std::string Name;
    std::string Text;
    std::string Dungeon;  // the node that the world map marks; may be empty
    std::string Rewards;  // "Gold:100,Jewel:2"
    std::string CompleteScript;
};

// The records of "Data/Quests".
class QuestFactory {
public:
    static inline OrderedMap<QuestBlueprint> Quests;

    // Reads the file, the first time only.
    static void LoadBlueprints();
    // Reads the file again, whatever was read before. The flags change nothing.
    static void LoadBlueprints(bool bInherit, bool bCallLoadBlueprint, bool bLoadMods);
    // Reads the text in place of what was read before, as the file.
    static void Load(std::string_view xml, bool bInherit = false);
    // Files every quest under the element. Primary records keep the first of an id, the others replace it.
    static void LoadQuests(engine::XmlNode quests, bool bInherit, bool bPrimaryBlueprints);
    static QuestBlueprint LoadQuest(engine::XmlNode quest, bool bInherit);
};

}  // namespace QuillonAdventures
