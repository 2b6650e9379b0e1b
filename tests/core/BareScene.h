/*
 * Gives the core tests an empty scene, a new game and a few plain blueprints, along with a part
 * whose answers the test supplies. A test makes actors by blueprint name, fires events at them and
 * lets frames pass with Play(). The catalogue and the game are reached through static calls and
 * would outlast a test, so the constructor starts them afresh and the destructor clears them away.
 */
#pragma once

#include "core/Actor.h"
#include "core/GameController.h"
#include "core/IPart.h"
#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "support/EngineTest.h"

namespace QuillonAdventures {

// A part that answers the events it is given with whatever the test says.
class Listener : public IPart {
public:
    Listener(std::vector<std::string> ids, std::function<bool(ActorEvent&)> answer)
        : ids_(std::move(ids)), answer_(std::move(answer)) {}

    void Register(Actor& owner) override {
        // An id given several times is registered as often, and its answer is asked for each time.
        for (const std::string& id : ids_) owner.RegisterPartEvent(*this, id);
    }
    bool FireEvent(ActorEvent& event) override { return answer_(event); }

private:
    std::vector<std::string> ids_;
    std::function<bool(ActorEvent&)> answer_;
};

// An empty scene with a new game and a handful of plain blueprints in place of the game's.
class BareScene : public EngineTest {
protected:
    BareScene() {
        Rules::currentGameSlot = 0;
        Rules::ResetGame();
        GameController::SetCurrentController(&engine::Object::Create().Add<GameController>());
        ActorFactory::ForgetBlueprints();
        ActorFactory::ReadBlueprints(R"(<objects>
            <object Name="Object"><part Name="ActorPhysics"/></object>
            <object Name="Fighter" Inherits="Object"><part Name="Combat" Health="5"/></object>
            <object Name="Frog" Inherits="Fighter"/>
            <object Name="Giant" Inherits="Fighter"><part Name="ActorPhysics" Size="2"/></object>
            <object Name="Statue" Inherits="Object"><tag Name="Solid"/></object>
            <object Name="Jar" Inherits="Object"/>
        </objects>)");
    }

    ~BareScene() override {
        ActorFactory::ForgetBlueprints();
        Rules::CloseGame();
    }

    // The blueprint must be one that can be made, as CreateActor() returns null for a broken one.
    static Actor& Create(std::string_view blueprint = "Object") { return *ActorFactory::CreateActor(blueprint); }
    static Actor& CreateHero() { return *(GameController::CurrentController()->Player = &Create("Fighter")); }

    // Rounds up to whole frames of a sixtieth of a second: 0.02 makes 2.
    void Play(float seconds) { Step(static_cast<int>(std::ceil(seconds * 60))); }
};

}  // namespace QuillonAdventures
