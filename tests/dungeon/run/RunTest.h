#pragma once

#include <functional>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "support/GameTest.h"
#include "support/SweepLevel.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {

// Notes the events that it is told to hear, and refuses one of them.
class EventProbe : public IPart {
public:
    EventProbe(std::vector<std::string> ids, std::string refused = {})
        : Ids_(std::move(ids)), Refused_(std::move(refused)) {}

    std::vector<std::string> Heard;
    int LastDamage = 0;

    void Register(Actor& owner) override {
        for (const std::string& id : Ids_) owner.RegisterPartEvent(*this, id);
    }

    bool FireEvent(ActorEvent& event) override {
        Heard.push_back(event.ID);
        if (event.HasParameter("Damage")) LastDamage = event.GetIntParameter("Damage");
        return event.ID != Refused_;
    }

private:
    std::vector<std::string> Ids_;
    std::string Refused_;
};

// The Farmer, alone and ready to act in the middle of a level whose every cell is bare ground.
class RunTest : public GameTest {
protected:
    using Ids = std::vector<std::string>;
    static constexpr Vector2i Middle{9, 9};

    explicit RunTest(Playtest::Options options = {}) : GameTest(std::move(options)) {}

    void SetUp() override { EnterAs("Farmer"); }

    // A new run of the same level with that class.
    void EnterAs(const std::string& heroClass) {
        PickEquipmentView::ChooseStarterKit(heroClass);
        PickEquipmentView::Accessory = PickEquipmentView::Consumable = "";
        game.EnterDungeon("Woods1_Easy", heroClass);
        const Map& level = *Dungeon().CurrentMap;
        SweepLevel(level, {0, 0}, {level.Width - 1, level.Height - 1});
        At(0, 0).AddActor(Hero());
        Hero().pPhysics()->HurryWalk();
        AwaitHeroTurn();
    }

    static AdventureController& Dungeon() { return *AdventureController::Controller(); }
    static Actor& Hero() { return *AdventureController::Player(); }
    static Combat& CombatOf(const Actor& actor) { return *actor.GetPart<Combat>(); }
    // Counted from where the hero starts.
    static Cell& At(int dx, int dy) { return *Dungeon().CurrentMap->GetCell(Middle.x + dx, Middle.y + dy); }

    // A foe without a mind of its own, which hits for exactly 3.
    static Actor& AddDummy(int dx, int dy, int health = 20) {
        Actor& dummy = *At(dx, dy).AddActor("BabyYellowSlime");
        dummy.RemovePart(dummy.GetPart("Brain"));
        CombatOf(dummy).MaxHealth_ = health;
        CombatOf(dummy).SetHealthForced(health);
        CombatOf(dummy).SetDamage("3-3");
        return dummy;
    }

    void AwaitHeroTurn() {
        game.Await("the hero's turn", [] { return Dungeon().IsPlayerTurn() && Hero().AllowedToAct(); });
    }

    void Act(std::string_view action) {
        game.Perform(action);
        AwaitHeroTurn();
    }
};

}  // namespace QuillonAdventures
