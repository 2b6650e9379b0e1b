/*
 * Moves one lesson forward through four states, driven by three actor events. A turn that begins
 * at the mouth of the hallway wakes the slimes, the next wait marks the lesson as waited, and the
 * turn after that closes it with a second chat.
 */
#include "story/tutorials/Tutorial2Manager.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "monsters/Brain.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

REGISTER_PART(Tutorial2Manager);

void Tutorial2Manager::Register(Actor& owner) {
    for (const auto* event : {"BeforeWait", "BeforeMove", "BeginTurn"}) owner.RegisterPartEvent(*this, event);
}

bool Tutorial2Manager::FireEvent(ActorEvent& event) {
    if (event.ID == "BeginTurn") BeginTurn();
    if (lesson_ != Lesson::WaitingToWait) return true;
    if (event.ID == "BeforeWait") lesson_ = Lesson::Waited;
    // False refuses the step while the lesson waits. A wait passes, and since lesson_ is now
    // Waited, later moves return true above.
    return event.ID != "BeforeMove";
}

void Tutorial2Manager::BeginTurn() {
    const Cell& here = *ParentObject().CurrentCell();
    const bool atMouthOfHallway = here.x == 6 && here.y == 11;
    if (lesson_ == Lesson::Ahead && atMouthOfHallway && !Rules::WonDungeon("Tutorial2_Easy")) {
        for (const Actor* slime : {Slime1, Slime2, Slime3, Slime4}) {
            if (Brain* brain = slime ? slime->GetPart<Brain>() : nullptr) brain->VisionRadius = Brain::DefaultVision;
        }
        lesson_ = Lesson::WaitingToWait;
        ViewManager::Manager->QuickChat("Tutorial2_1");
    } else if (lesson_ == Lesson::Waited) {
        lesson_ = Lesson::Done;
        ViewManager::Manager->QuickChat("Tutorial2_2");
    }
}

}  // namespace QuillonAdventures
