#pragma once

namespace QuillonAdventures {

class Actor;

// None of them uses the hero's turn.
void DrinkBeserkerPotion(Actor& hero);
void DrinkHastePotion(Actor& hero);
void DrinkStoneskinPotion(Actor& hero);
void DrinkHealthPotion(Actor& hero);
void DrinkGoatsMilk(Actor& hero);
void DrinkStaminaPotion(Actor& hero);
void DrinkInvisibilityPotion(Actor& hero);
// Replaces the four class abilities, for the rest of the run, with random ones at the same levels.
void DrinkIdentityCrisisPotion(Actor& hero);

}  // namespace QuillonAdventures
