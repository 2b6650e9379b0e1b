#pragma once

#include <string>
#include <string_view>

#include "core/Actor.h"
#include "dungeon/map/Cell.h"

namespace QuillonAdventures {

class AdventureController;
class BaseAdventuringAbility;
class Combat;

// Takes health from anything that has it, without an attack or its events.
void Hurt(Actor& victim, int damage);

// Moves an actor to a cell at the speed that gets its picture there in that time.
void RunTo(Actor& runner, Cell& goal, float seconds);

// The hero of the running dungeon, as abilities, equipment and consumables deal with it.
namespace Hero {

AdventureController& Dungeon();
Actor& Self();
Cell& Here();
Cell* Neighbor(std::string_view direction);
std::string DirectionTo(const Actor& other);
bool Wears(std::string_view mod);

// Null, or level 0, when the hero's roster has no ability of that command.
BaseAdventuringAbility* Ability(std::string_view command);
int AbilityLevel(std::string_view command);

Combat& Vitals();
void Heal(int amount);
void HealFully();
// A share of the maximum health: at least 1, and at most what is left.
int HealthCost(float share);

// An attack without an animation, whose hit has landed when this returns. With no ability the class damage applies.
void Strike(Actor& target, BaseAdventuringAbility* ability = nullptr, const std::string& damageType = "",
            int bonusDamage = 0);

bool HasActed();
void EndTurn();
void SelectMelee();

// Tells the player why an action cannot be done.
void Refuse(std::string_view reason);
constexpr std::string_view NoEnemyThere = "There's no enemy in that direction.";

}  // namespace Hero
}  // namespace QuillonAdventures
