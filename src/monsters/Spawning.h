#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "heroes/common/Areas.h"

// Bringing new actors onto the map during play.
namespace QuillonAdventures::Monsters {

// One of the cells that pass the test, at random; null when none does.
Cell* PickCell(CellList cells, const CellTest& test);

// Puts `count` actors on cells that pass the test, taken in a random order, and gives those it made. It makes one
// even for a count of 0. A blueprint written "#Table" is rolled from that encounter table for each actor.
ActorList Scatter(std::string_view blueprint, int count, CellList cells, const CellTest& test);

// Creatures that burst out around a cell. They and the hero all stand startled for a moment.
void SpringAmbush(const Cell& center, std::string_view blueprint, std::string_view countDice);

// Has the actor take turns from now on, seen or not.
void Activate(Actor& actor);

void GrowIn(Actor& actor, float seconds);

// Shows an actor that has just been placed walking to its cell out of `source`.
void WalkOutOf(const Actor& source, Actor& actor, float speed, float growSeconds);

void PuffOfSmoke(const Cell& cell);

// A blueprint name from an encounter table; empty, with an error logged, when there is none to be had.
std::string RollBlueprint(std::string_view table);

}  // namespace QuillonAdventures::Monsters
