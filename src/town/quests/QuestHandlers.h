#pragma once

#include <functional>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

// The code behind one quest. A quest that has none is completed from outside: by the story, a dialog or a villager.
struct QuestHandlers {
    std::function<bool()> Update;  // runs every frame while the quest is active; true when it is done
    Action Complete = {};          // runs when the "Quest Complete" dialog closes; may be empty

    static const QuestHandlers* Find(std::string_view quest);
};

}  // namespace QuillonAdventures
