#pragma once

// The game's global rules and the doors to the saved game, all in the namespace Rules.

#include "core/Ticks.h"
#include "core/rules/Construction.h"
#include "core/rules/Dice.h"
#include "core/rules/Directions.h"
#include "core/rules/DungeonWins.h"
#include "core/rules/Economy.h"
#include "core/rules/Items.h"
#include "core/rules/Preferences.h"
#include "core/rules/ResourceNodes.h"
#include "core/rules/SaveSlots.h"
