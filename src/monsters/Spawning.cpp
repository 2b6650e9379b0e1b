/*
 * Creates actors during play and brings them in with a growing or walking animation. Scatter does
 * the placing: it shuffles the cells, skips those that fail the test and rolls a blueprint where a
 * table is named. SpringAmbush builds on it, then activates each creature and lets it grow.
 */
#include "monsters/Spawning.h"

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/tween/Tween.h"
#include "monsters/Brain.h"
#include "monsters/PartTools.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures::Monsters {

Cell* PickCell(CellList cells, const CellTest& test) {
    for (Cell* cell : Rules::Shuffled(std::move(cells))) {
        if (test(*cell)) return cell;
    }
    return nullptr;
}

ActorList Scatter(std::string_view blueprint, int count, CellList cells, const CellTest& test) {
    ActorList made;
    for (Cell* cell : Rules::Shuffled(std::move(cells))) {
        if (!test(*cell)) continue;
        const std::string name =
            blueprint.starts_with('#') ? RollBlueprint(blueprint.substr(1)) : std::string(blueprint);
        if (Actor* actor = name.empty() ? nullptr : cell->AddActor(name)) made.push_back(actor);
        // Counts down even when no actor came of this cell, so a count of 3 with one failed roll
        // gives back two actors.
        if (--count < 1) break;
    }
    return made;
}

void SpringAmbush(const Cell& center, std::string_view blueprint, std::string_view countDice) {
    constexpr float StartledSeconds = 1;
    Hero().DelayInput = StartledSeconds;
    SoundManager::PlaySound("Popping");
    for (Actor* creature : Scatter(blueprint, Rules::Roll(countDice), center.GetAdjacentCells(), &Cell::IsUnoccupied)) {
        // Set before the creature becomes active, so that its very first action is the one it
        // skips.
        if (auto* brain = creature->GetPart<Brain>()) brain->bAttackSurpressed = true;
        Activate(*creature);
        GrowIn(*creature, StartledSeconds);
    }
}

void Activate(Actor& actor) {
    if (!actor.Dead) Dungeon().AddActiveActor(actor, true);
}

// The whole skeleton grows, since its body is replaced by every new animation.
void GrowIn(Actor& actor, float seconds) {
    const engine::Object root = actor.GetSkeleton().SkeletonRoot();
    if (!root) return;
    root.SetLocalScale({0, 0, 1});
    engine::Tween::ScaleTo(root, {1, 1, 1}, seconds, {engine::Ease::OutExpo});
}

void WalkOutOf(const Actor& source, Actor& actor, float speed, float growSeconds) {
    // The actor already stands in its cell, so its position is the goal. It must be read before
    // SetPosition moves the actor to the source, or there would be nowhere left to walk.
    const Vector3 destination = actor.pPhysics()->Position();
    actor.SetPosition(source.pPhysics()->Position());
    actor.WalkTo(destination);
    actor.pPhysics()->HurryWalkSpeed = speed;
    GrowIn(actor, growSeconds);
}

void PuffOfSmoke(const Cell& cell) { cell.PlayOneoffAnimation("dararazoz/smoke_puff", 0, {0, -24, -100}); }

std::string RollBlueprint(std::string_view table) {
    std::string name;
    // A failed roll leaves the name empty, which Scatter takes as no creature for this cell.
    engine::Guarded("Cannot roll a creature: ", [&] { name = EncounterManager::RollOneFrom(table); });
    return name;
}

}  // namespace QuillonAdventures::Monsters
