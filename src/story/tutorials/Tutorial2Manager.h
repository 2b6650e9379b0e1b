#pragma once

#include "core/IPart.h"

namespace QuillonAdventures {

// Springs an ambush on the hero in the second tutorial, and holds them in the hallway until they have waited once.
class Tutorial2Manager : public IPart {
public:
    Actor* Slime1 = nullptr;
    Actor* Slime2 = nullptr;
    Actor* Slime3 = nullptr;
    Actor* Slime4 = nullptr;
    Actor* Slime5 = nullptr;  // further east; it takes no part in the ambush

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

private:
    enum class Lesson { Ahead, WaitingToWait, Waited, Done };

    void BeginTurn();

    Lesson lesson_ = Lesson::Ahead;
};

}  // namespace QuillonAdventures
