/*
 * Gives the monster tests a real game with the chance taken out of its level: one open room, a
 * hero who survives nearly anything, and short helpers to place, kill and count actors. SetUp
 * enters an Easy dungeon, and Enter can be called again for another difficulty, which starts a new
 * game. The helpers look up the run, the map and the hero at each call, so they follow such a
 * change, but actors placed earlier belong to the old run. Time moves through Pass and Move, which
 * both end in Settle.
 */
#pragma once

#include <algorithm>
#include <string>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "monsters/Brain.h"
#include "support/GameTest.h"
#include "support/SweepLevel.h"

namespace QuillonAdventures {

// A real run whose level has been swept into one lit, empty room, with a very sturdy hero at (5, 5).
class MonsterArena : public GameTest {
protected:
    static constexpr int RoomWidth = 14;  // the open cells run from 1 to these
    static constexpr int RoomHeight = 11;
    static constexpr int HeroHealth = 500;

    void SetUp() override { Enter("Easy"); }

    void Enter(const std::string& difficulty) {
        game.NewGame(difficulty);
        game.EnterDungeon("Woods1_" + difficulty);
        game.AwaitView("Dungeon");
        // The hero still has a pending action while the title shows, and the room is set up only
        // after that.
        game.Await("the level's title to let go", [] { return !Hero().HasPendingAction(); });
        SweepLevel(*Run().CurrentMap, {1, 1}, {RoomWidth, RoomHeight});
        At(5, 5).AddActor(Hero());
        Hero().pPhysics()->HurryWalk();
        // Wounds measures from HeroHealth, so the hero has to start at exactly that value, with a
        // maximum to match.
        Hero().GetPart<Combat>()->MaxHealth_ = HeroHealth;
        Hero().GetPart<Combat>()->SetHealthForced(HeroHealth);
    }

    static AdventureController& Run() { return *AdventureController::Controller(); }
    static Actor& Hero() { return *AdventureController::Player(); }
    static Cell& At(int x, int y) { return *Run().CurrentMap->GetCell(x, y); }

    // A monster is awake at once, as if the hero had already seen it.
    static Actor& Put(std::string_view blueprint, int x, int y) {
        Actor& actor = *At(x, y).AddActor(blueprint);
        // Only what can both fight and think is activated; puddles, jars and the like are merely
        // placed.
        if (actor.HasPart<Combat>() && actor.HasPart<Brain>()) Run().AddActiveActor(actor, true);
        return actor;
    }

    static Actor& PutIdle(std::string_view blueprint, int x, int y) {
        Actor& actor = Put(blueprint, x, y);
        // Stops the monster from acting by its usual behaviour but leaves it active, so its other
        // parts, such as an aura, still work. The blueprint must have a Brain.
        actor.GetPart<Brain>()->Behavior = "Idle";
        return actor;
    }

    // Walls in everything but these cells and the hero's.
    static void WallAllBut(std::initializer_list<const Cell*> open) {
        for (Cell* cell : Run().CurrentMap->AllCells()) {
            // Overwrites whatever wall a cell had, so cells meant to be sky or open must be set
            // afterwards.
            if (cell != Hero().CurrentCell() && std::ranges::count(open, cell) == 0) cell->Wall = WallTypes::Tree;
        }
    }

    static std::vector<Actor*> All(std::string_view blueprint) { return Run().CurrentMap->GetActors(blueprint); }
    static int Count(std::string_view blueprint) { return static_cast<int>(All(blueprint).size()); }
    static int HealthOf(const Actor& actor) { return actor.GetPart<Combat>()->Health(); }
    static int Wounds() { return HeroHealth - HealthOf(Hero()); }
    static void Kill(Actor& actor) { actor.GetPart<Combat>()->SetHealth(0); }
    // The actor must be on the map, since a held or buried one has a null cell.
    static std::pair<int, int> Where(const Actor& actor) { return {actor.CurrentCell()->x, actor.CurrentCell()->y}; }

    // Both return when the hero may act again.
    void Pass(int turns = 1) {
        while (turns-- > 0) {
            // Marks the turn as a wait before ending it, so the hero spends it without moving.
            Hero().pPhysics()->bWaited = true;
            Hero().pPhysics()->SetbActed(true);
            Settle();
        }
    }
    void Move(std::string_view directions) {
        // One letter is one command: "EE" walks or bumps twice, with the monsters' turns played in
        // between.
        for (const char direction : directions) {
            Hero().FireEvent("CommandMove", "Direction", std::string(1, direction));
            Settle();
        }
    }

    void Settle() {
        game.Await("the hero's turn", [this] {
            // A chat, such as a boss's greeting, would hold up the turn for good, so it is closed
            // on sight.
            if (game.ViewID() == "Chat") game.Perform("Back");
            return Run().IsPlayerTurn() && !Hero().pPhysics()->bActed() && !Hero().IsWaiting();
        });
    }
};

}  // namespace QuillonAdventures
