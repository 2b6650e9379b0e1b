#pragma once

#include <exception>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/Prelude.h"
#include "core/Rules.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "heroes/common/Areas.h"

// What nearly every monster and feature part needs.
namespace QuillonAdventures::Monsters {

// Parts only act during a run, and a run always has both.
inline Actor& Hero() { return *IPart::Player(); }
inline AdventureController& Dungeon() { return *AdventureController::Controller(); }

void Subscribe(IPart& part, std::initializer_list<std::string_view> events);
void EndTurn(Actor& actor);
bool HasActed(const Actor& actor);

// Both do nothing to an actor that has no Combat part.
void Hurt(Actor& actor, int damage);
void Heal(Actor& actor, int amount);

// The fighter who has just arrived, according to an "ActorEnteredCell" event; null for anything else.
Actor* ArrivingFighter(const ActorEvent& event);

// The scene object that shows the actor's current animation.
engine::Object BodyOf(const Actor& actor);

// The combat objects of these cells in order, each once, leaving out `except`.
ActorList FightersIn(const CellList& cells, const Actor* except = nullptr);

// Runs `work` and lets play go on if it throws: the failure is only noted as a warning after `context`.
template <class Work>
void Quietly(std::string_view context, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Warning("{}{}", context, error.what());
    }
}

// Chooses by the difficulty of the dungeon being played.
template <class T>
T ByDifficulty(T easy, T hard, T savage) {
    using enum AdventureController::DungeonDifficulty;
    const auto difficulty = AdventureController::CurrentDifficulty();
    return difficulty == Savage ? savage : difficulty == Hard ? hard : easy;
}

// Chooses by the difficulty in the saved game.
template <class T>
T BySavedDifficulty(T easy, T hard, T savage) {
    const std::string difficulty = Rules::GetDifficulty();
    return difficulty == "Savage" ? savage : difficulty == "Hard" ? hard : easy;
}

inline bool IsSavageRun() { return ByDifficulty(false, false, true); }
inline bool IsSavageGame() { return BySavedDifficulty(false, false, true); }

}  // namespace QuillonAdventures::Monsters
