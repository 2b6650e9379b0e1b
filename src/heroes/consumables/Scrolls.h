#pragma once

#include "engine/base/Action.h"

namespace QuillonAdventures {

class Actor;

// Scrolls that act at once, around the hero.
void ReadFrostScroll(Actor& hero);
void ReadPotteryScroll(Actor& hero);
void ReadSummoningScroll(Actor& hero);
void ReadEnthrallmentScroll(Actor& hero);
void ReadWonderScroll(Actor& hero);
void ReadTreasureScroll(Actor& hero);

// Scrolls that open the targeting view first. Exactly one of the two callbacks runs.
void AimFireballScroll(Actor& hero, engine::Action onRead, engine::Action onCancelled);
void AimTeleportScroll(Actor& hero, engine::Action onRead, engine::Action onCancelled);

// Turns the creatures around the hero into jars, and adds a few more jars for good measure.
void TransmuteToJars(Actor& hero);

}  // namespace QuillonAdventures
