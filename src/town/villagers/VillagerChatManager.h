#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

struct VillagerChatSaying {
    std::string Text = "\"I feel more civilized already.\"";
};

struct VillagerChatEntry {
    std::string ID;
    std::vector<VillagerChatSaying> Sayings;
};

// What each villager can say, from "Data/VillagerChat".
class VillagerChatManager {
public:
    // Reads "Data/VillagerChat" again.
    static void Init();
    static void Load(std::string_view xml);  // in place of what was read before
    // By blueprint. Read on first use.
    static const OrderedMap<VillagerChatEntry>& VillagerChat();
    // One at random, or the default saying for a villager who has none.
    static VillagerChatSaying GetSaying(std::string_view blueprint);
};

}  // namespace QuillonAdventures
