#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace QuillonAdventures {

class ActorBlueprint;

// What the item cards of the expedition and those of the shop have in common.

enum class ItemKind { Weapon, Armor, Consumable, Accessory };

// Throws for an unknown item.
const ActorBlueprint& ItemBlueprint(std::string_view item);
ItemKind KindOf(const ActorBlueprint& item);

// Flasks are drawn larger than other items, and shrunk on cards.
bool IsFlask(const ActorBlueprint& item);
constexpr float FlaskScale = 0.7f;

// Where the item's picture stands on a card.
Vector2 CardOffsetOf(const ActorBlueprint& item);

// A swaying mannequin that wears the armour, hung from a card's face with its feet at that height.
engine::Object NewDressedDoll(const ActorBlueprint& armor, engine::Object face, float feet, float scale);

// Half a turn, after finishing any that is under way.
void TurnCardOver(engine::Object face);

}  // namespace QuillonAdventures
