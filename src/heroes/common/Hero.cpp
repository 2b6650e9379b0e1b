/*
 * Gives abilities and items short ways to reach the hero and act on the running dungeon. Dungeon,
 * Self and Here turn the controller's pointers into references and throw when there is nothing to
 * refer to, so the functions built on them need no null checks for these. Turn state lives in one
 * flag on the hero's physics, which HasActed reads and EndTurn sets.
 */
#include "heroes/common/Hero.h"

#include <algorithm>

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

void Hurt(Actor& victim, int damage) {
    // Actors without a Combat part and those already dead are passed over, so callers need not
    // check first.
    if (auto* combat = victim.GetPart<Combat>(); combat && !victim.Dead) combat->Hurt(damage);
}

void RunTo(Actor& runner, Cell& goal, float seconds) {
    // Measured before AddActor puts the runner in the goal cell, since afterwards the distance
    // would be zero. The runner must already stand on a cell, and `seconds` must not be 0. A
    // distance of 96 in 0.5 seconds gives a speed of 192.
    const float distance = glm::distance(Vector2(runner.CurrentCell()->Center), Vector2(goal.Center));
    goal.AddActor(runner);
    runner.pPhysics()->HurryWalkSpeed = distance / seconds;
}

namespace Hero {

AdventureController& Dungeon() {
    if (auto* controller = AdventureController::Controller()) return *controller;
    throw engine::Error("The hero cannot act outside a dungeon");
}

Actor& Self() {
    if (Actor* hero = AdventureController::Player()) return *hero;
    throw engine::Error("There is no hero");
}

Cell& Here() {
    if (Cell* cell = Self().CurrentCell()) return *cell;
    throw engine::Error("The hero has not been placed");
}

// Null at the edge of the map, so callers have to check it or pass it to something that accepts
// null.
Cell* Neighbor(std::string_view direction) { return Here().GetCellFromDirection(direction); }

std::string DirectionTo(const Actor& other) { return Here().GetDirectionFromCell(other.CurrentCell()); }

bool Wears(std::string_view mod) { return Self().HasPart(mod); }

BaseAdventuringAbility* Ability(std::string_view command) { return Dungeon().PlayerClass->FindAbility(command); }

int AbilityLevel(std::string_view command) {
    const BaseAdventuringAbility* ability = Ability(command);
    return ability ? ability->Level : 0;
}

// The hero must have a Combat part, as the pointer is followed unchecked.
Combat& Vitals() { return *Self().GetPart<Combat>(); }

void Heal(int amount) { Vitals().Heal(amount); }

void HealFully() { Vitals().SetHealth(Vitals().MaxHealth_); }

int HealthCost(float share) {
    // The cast rounds down: a quarter of 30 is 7. With 4 health left the cost drops to 4, and a
    // share that rounds to 0 still costs 1.
    const int cost = static_cast<int>(static_cast<float>(Vitals().MaxHealth_) * share);
    return std::max(1, std::min(cost, Vitals().Health()));
}

void Strike(Actor& target, BaseAdventuringAbility* ability, const std::string& damageType, int bonusDamage) {
    Self().pPhysics()->AttackActor(ability, &target, 0, "", damageType, bonusDamage);
}

bool HasActed() { return Self().pPhysics()->bActed(); }

void EndTurn() { Self().pPhysics()->SetbActed(true); }

void SelectMelee() { Dungeon().SelectDefaultMelee(); }

void Refuse(std::string_view reason) {
    ViewEffects::FloatingBannerText(reason);
    SoundManager::PlaySound("AbilityFail");
}

}  // namespace Hero

}  // namespace QuillonAdventures
