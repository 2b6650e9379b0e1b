/*
 * Fills the maps of the two tutorials with fixed casts. Each layout first adds its manager part to
 * the hero, then places the actors and stores those the script needs in that part. Cells are given
 * as x, y coordinates and must exist on the map handed in.
 */
#include "dungeon/run/TutorialLayouts.h"

#include "core/Actor.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "monsters/Brain.h"
#include "story/tutorials/Tutorial1Manager.h"
#include "story/tutorials/Tutorial2Manager.h"

namespace QuillonAdventures {
namespace {

constexpr Vector2i TutorialStart{2, 11};

Cell& TutorialCell(const Map& map, Vector2i at) {
    // A wrong coordinate or map stops the layout with an error naming the cell, rather than
    // leaving out one of the cast.
    if (Cell* cell = map.GetCell(at.x, at.y)) return *cell;
    throw engine::Error("The tutorial's map has no cell {},{}", at.x, at.y);
}

Actor* Cast(const Map& map, std::string_view blueprint, Vector2i at) {
    return TutorialCell(map, at).AddActor(blueprint);
}

// A slime that lets the hero come close, and then dithers for a turn.
Actor* CastDozingSlime(const Map& map, Vector2i at, int vision) {
    Actor* slime = Cast(map, "BabyYellowSlime", at);
    // The slime, or its Brain, may be missing; then the settings are skipped and the pointer is
    // returned as it is, null included.
    if (Brain* brain = slime ? slime->GetPart<Brain>() : nullptr) {
        brain->VisionRadius = vision;
        brain->Waiting = 1;
    }
    return slime;
}

}  // namespace

void LayOutFirstTutorial(Map& map, Actor& hero) {
    Tutorial1Manager& script = *hero.AddPart<Tutorial1Manager>();
    script.Slime1b = CastDozingSlime(map, {18, 10}, 1);
    Cast(map, "IdleSheep", {1, 10});
    Cast(map, "IdleSheep", {1, 12});
    TutorialCell(map, TutorialStart).AddActor(hero);
    script.Sheep = Cast(map, "TutorialSheep", {5, 11});
    script.Slime1 = Cast(map, "TutorialSlime1", {8, 10});
    script.Slime2 = Cast(map, "TutorialSlime2", {11, 12});
    script.TutorialChest = Cast(map, "TutorialChest", {15, 11});
    script.Door = Cast(map, "TutorialExitDoor", {31, 11});
    Cast(map, "TutorialExitDoorFrame", {31, 11});
    // Set last, when the script's pointers to the cast have been filled in.
    script.SetStage(Tutorial1Stage::OpenText);
}

void LayOutSecondTutorial(Map& map, Actor& hero) {
    Tutorial2Manager& script = *hero.AddPart<Tutorial2Manager>();
    TutorialCell(map, TutorialStart).AddActor(hero);
    script.Slime1 = CastDozingSlime(map, {7, 10}, 1);
    script.Slime2 = CastDozingSlime(map, {8, 11}, 2);
    script.Slime3 = CastDozingSlime(map, {7, 12}, 1);
    // Placed with Cast, so unlike the first three it keeps the vision and waiting of its
    // blueprint.
    script.Slime4 = Cast(map, "BabyYellowSlime", {12, 12});
    script.Slime5 = Cast(map, "BlueSlime_Easy", {22, 10});
    Cast(map, "BossChest", {30, 11});
}

}  // namespace QuillonAdventures
