#pragma once

#include <string>

#include "core/Prelude.h"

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
};

}  // namespace QuillonAdventures
