#pragma once

#include <string>
#include <vector>

#include "story/ViewChat.h"
#include "support/GameTest.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

class StoryTest : public GameTest {
protected:
    using GameTest::GameTest;

    // Reads every chat and message until none has come for that long. Gives the ids of the dialogs heard.
    std::vector<std::string> HearOut(float quietSeconds = 0.5f) {
        constexpr int MostPresses = 200;
        const auto someoneSpeaks = [this] { return game.ViewID() == "Chat" || game.ViewID() == "_Dialog"; };
        std::vector<std::string> heard;
        for (int presses = 0; game.Until(someoneSpeaks, quietSeconds); ++presses) {
            if (presses == MostPresses) throw Playtest::Stall("The talk never ends");
            const std::string& id = ViewManager::Manager->GetView<ViewChat>()->ChatID();
            if (game.ViewID() == "Chat" && (heard.empty() || heard.back() != id)) heard.push_back(id);
            game.Step(2);
            game.Perform("Accept");
        }
        return heard;
    }
};

}  // namespace QuillonAdventures
