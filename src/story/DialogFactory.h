#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// One line of a dialog, and what is granted when it is shown.
struct ChatBlueprint {
    std::string Speaker;  // empty for a thought
    std::string DisplayName;
    std::string Emote;
    std::string Music;
    std::string Text;
    std::vector<std::string> GiveQuest;
    std::vector<std::string> CompleteQuest;
    std::vector<int> GiveJewel;

    std::string Portrait() const;
    std::string NameLine() const;
};

struct DialogBlueprint {
    std::string ID;
    bool nobackground = true;  // otherwise the screen is dimmed and framed
    std::vector<ChatBlueprint> Chat;
};

// The conversations of "Data/Dialogs".
class DialogFactory {
public:
    using Table = OrderedMap<DialogBlueprint>;

    // Reads the file, the first time only.
    static void LoadBlueprints();
    static const Table& Dialogs();

    // The dialogs of one XML document. A faulty entry is logged and skipped.
    static Table LoadDialogs(std::string_view xml);
};

}  // namespace QuillonAdventures
