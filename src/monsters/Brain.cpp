/*
 * Decides what a monster does when it is told to act. TakeAction runs down a fixed list: states
 * that cost the turn, special behaviours, aimless wandering, scripted steps, flight, charges and
 * at last the chase. The first that applies settles the action, so the order of the checks is the
 * order of priority. Some behaviours span two turns through bTriggered, which is set at one moment
 * and acted on at a later one. Steps are not made here but requested through the CommandMove
 * event.
 */
#include "monsters/Brain.h"

#include <algorithm>

#include "dungeon/map/FindPath.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

constexpr int ExplosionDamage = 2;
constexpr float SkirmishDistance = 2;  // in world units, between the two pictures
constexpr int SheepGateColumn = 31;
constexpr std::string_view FearAnimation = "spells/feared";
constexpr std::string_view MesmerizedBone = "Mesoveraly";

// What a monster's turn can be made of; any other name would play as the default, unseen.
constexpr std::string_view Behaviors[] = {"Default", "Idle",   "Exploding", "Sheep", "Skirmish",
                                          "Charger", "Coward", "Wanders",   "Frog",  "CowardlyCharger"};

}  // namespace

REGISTER_PART(Brain);

void Brain::Describe(PartType<Brain>& type) {
    type.Choice("Behavior", &Brain::Behavior, Behaviors)
        .Field("ScriptedMovement", &Brain::ScriptedMovement)
        .Field("VisionRadius", &Brain::VisionRadius)
        .Field("Waiting", &Brain::Waiting)
        .Field("Fleeing", &Brain::Fleeing)
        .Field("Disabled", &Brain::Disabled)
        .Field("bSeen", &Brain::bSeen)
        .Field("bAttackSurpressed", &Brain::bAttackSurpressed)
        .Field("bTriggered", &Brain::bTriggered)
        .Field("ChargeDirection", &Brain::ChargeDirection)
        .Field("ChargeCooldown", &Brain::ChargeCooldown)
        .Field("ChargeDelay", &Brain::ChargeDelay);
}

// FireEvent handles these same four names, so a new event has to be added in both places.
void Brain::Register(Actor&) { Subscribe(*this, {"AITakeAction", "Seen", "EndTurn", "AfterAttacked"}); }

bool Brain::FireEvent(ActorEvent& event) {
    if (event.ID == "AITakeAction") TakeAction();
    if (event.ID == "Seen") Dungeon().AddActiveActor(ParentObject(), true);
    if (event.ID == "EndTurn") OnEndTurn();
    // Being attacked wakes a mesmerized monster at once, whatever number of actions was left.
    if (event.ID == "AfterAttacked") SetMesmerized(0);
    return true;
}

void Brain::SetMesmerized(int actions) {
    Mesmerized_ = actions;
    Skeleton& skeleton = ParentObject().GetSkeleton();
    if (actions <= 0) return skeleton.DestroyNamedBone(MesmerizedBone);

    // Being mesmerized clears the trigger, so a lit fuse goes out and a prepared charge is
    // dropped.
    bTriggered = false;
    // A swirl that is already playing is kept, so the countdown does not restart it at each
    // action.
    if (skeleton.HasNamedBone(MesmerizedBone)) return;
    if (auto* swirl = skeleton.PlaySpriterAnimationOnNamedBone(MesmerizedBone, "spells/mesmerize_effect")) {
        swirl->SetOffset({0, 48, -24});
    }
}

void Brain::TakeAction() {
    Actor& self = ParentObject();
    if (self.Dead || !self.CurrentCell() || Behavior == "Idle" || Disabled > 0) return EndTurn(self);
    // The count is lowered as each action is lost. A value of 2 costs two actions, and the second
    // brings it to 0, which also removes the swirl.
    if (Mesmerized_ > 0) {
        SetMesmerized(Mesmerized_ - 1);
        return EndTurn(self);
    }
    if (!self.FireEvent("BeforeAITakeAction")) return;

    // This stands before the search for targets, so a lit monster explodes even if the hero has
    // moved out of its sight.
    if (Behavior == "Exploding" && bTriggered) return Explode();
    if (Behavior == "Sheep") return TrotAhead();
    // The flag costs one action and is then cleared. A triggered monster ignores it and leaves it
    // set.
    if (bAttackSurpressed && !bTriggered) {
        bAttackSurpressed = false;
        return EndTurn(self);
    }

    const std::vector<Actor*> targets = GetTargets();
    // Wandering comes before the script, so scripted steps are kept for later while the monster
    // has no aim.
    if (IsAimless(targets)) return Wander();
    if (!ScriptedMovement.empty()) return FollowScript();

    // StepAway lowers this count again, so the retreat has to be renewed at each action by the
    // hero being close.
    if (Behavior == "Skirmish" && self.DistanceTo(Hero()) <= SkirmishDistance) Fleeing = 1;
    const bool fleeing = WantsToFlee();
    ShowMood(fleeing);
    if (fleeing) {
        StepAway();
        if (HasActed(self)) return;  // else it is cornered, and fights
    }

    if (Behavior == "Charger" || Behavior == "CowardlyCharger") {
        if (CheckCharge()) return;
        if (bTriggered) return RunCharge();
    }
    Chase(targets);
}

void Brain::OnEndTurn() {
    const Actor& self = ParentObject();
    if (self.Dead || !self.CurrentCell()) return;
    // The fuse is lit at the end of a turn and the explosion waits for the next action, which
    // leaves the hero time to step away.
    if (Behavior == "Exploding" && !bTriggered && IsBesideHero()) LightFuse();
    if (Behavior == "Charger") CheckCharge();
}

std::vector<Actor*> Brain::GetTargets() const {
    const Actor& self = ParentObject();
    if (!self.CurrentCell()) return {};
    const std::string prey = self.GetTag("Hunts");
    const auto isTarget = [&](const Actor& other) {
        // The hero is prey for hostile monsters and for those that hunt the hero's blueprint, but
        // not for one in a rage. A raging monster takes any other fighter in range, whichever side
        // it is on.
        if (other.IsPlayer()) return Rage < 1 && (self.IsHostile() || other.Blueprint == prey);
        return Rage > 0 || other.IsHostile() != self.IsHostile() || other.Blueprint == prey;
    };

    std::vector<Actor*> targets;
    for (const Cell* cell : self.CurrentCell()->GetAdjacentCells(VisionRadius, false)) {
        if (self.IsPlayer() && !cell->Visible()) continue;
        Actor* other = cell->CombatObject();
        if (other && other != &self && isTarget(*other)) targets.push_back(other);
    }
    return targets;
}

bool Brain::AdjacentToAny(const std::vector<Actor*>& actors) const {
    const Actor& self = ParentObject();
    // The reach grows with the monster's own size: at size 2, a target two cells away still counts
    // as adjacent.
    return std::ranges::any_of(
        actors, [&](const Actor* other) { return other->CurrentCell() && self.CellDistanceTo(*other) <= self.Size(); });
}

Actor* Brain::GetClosest(const std::vector<Actor*>& actors) const {
    const Actor& self = ParentObject();
    Actor* closest = nullptr;
    for (Actor* other : actors) {
        if (!other->CurrentCell()) continue;
        // Only a strictly smaller distance replaces the choice, so the first of several equally
        // close targets is kept.
        if (!closest || self.CellDistanceTo(*other) < self.CellDistanceTo(*closest)) closest = other;
    }
    return closest;
}

bool Brain::IsAimless(const std::vector<Actor*>& targets) const {
    // A cocooned or hidden hero makes the monster aimless even if it has other targets in range. A
    // frog takes an interest only in targets right beside it.
    return targets.empty() || Behavior == "Wanders" || Hero().HasEffect<Cocooned>() || Hero().HasEffect<Hidden>() ||
           (Behavior == "Frog" && !AdjacentToAny(targets));
}

bool Brain::WantsToFlee() const {
    const Actor& self = ParentObject();
    // Bosses and tutorial monsters do not flee, even when they are afraid.
    return (IsAfraid() || Behavior == "Coward") && !engine::Contains(self.Blueprint, "Tutorial") && !self.IsBoss();
}

// Fear and rage share one mark.
void Brain::ShowMood(bool fleeing) {
    Skeleton& skeleton = ParentObject().GetSkeleton();
    // The condition has two cases. A fleeing monster gets the mark if Scary is above 0; otherwise
    // it takes a Rage above 0 and no boss. One that flees without Scary keeps its mark as it was.
    if (fleeing ? Scary > 0 : Rage > 0 && !ParentObject().IsBoss()) {
        skeleton.PlayStatusEffect(FearAnimation);
    } else if (!fleeing) {
        skeleton.DestroyNamedBone(FearAnimation);
    }
}

void Brain::Step(std::string_view direction) { ParentObject().FireEvent("CommandMove", "Direction", direction); }

void Brain::Wander() {
    // One turn in four brings a step, and only onto an unoccupied cell. The turn ends in any case.
    if (Rules::Random(1, 4) == 4) {
        const std::string direction = Rules::GetRandomCardinalDirection();
        const Cell* next = ParentObject().CurrentCell()->GetCellFromDirection(direction);
        if (next && next->IsUnoccupied()) Step(direction);
    }
    EndTurn(ParentObject());
}

void Brain::FollowScript() {
    // One letter is used up for each action: "NNE" goes north, north and then east over three
    // actions.
    const std::string direction = ScriptedMovement.substr(0, 1);
    ScriptedMovement.erase(0, 1);
    Step(direction);
    EndTurn(ParentObject());
}

void Brain::StepAway() {
    Cell& here = *ParentObject().CurrentCell();
    // The way out is found by looking for the path to the hero and reversing its first step: if
    // that path begins with "E", the monster steps "W". With no path, or with that cell blocked,
    // it stays where it is.
    const FindPath toHero(here, *Hero().CurrentCell(), &ParentObject());
    if (!toHero.Directions.empty()) {
        const std::string away = Rules::GetOppositeDirection(toHero.Directions.front());
        const Cell* next = here.GetCellFromDirection(away);
        if (next && next->IsWalkable()) Step(away);
    }
    if (Fleeing > 0) --Fleeing;
}

void Brain::Chase(const std::vector<Actor*>& targets) {
    Actor& self = ParentObject();
    const int heroDistance = self.CellDistanceTo(Hero());
    // The distance to the hero decides here, even when the closest target is somebody else.
    if (heroDistance > VisionRadius) return EndTurn(self);
    // A special vision radius lasts only until the hero first comes within it; from then on the
    // default applies.
    VisionRadius = DefaultVision;

    if (heroDistance == 1 && (Hero().HasEffect<Enthralling>() || self.HasEffect<Enthralled>())) return EndTurn(self);
    // Waiting runs down only on actions that get this far, so it does not pass while the hero is
    // out of range.
    if (Waiting > 0) {
        --Waiting;
        return EndTurn(self);
    }
    const Actor* target = GetClosest(targets);
    if (!target) return EndTurn(self);

    const bool large = self.Size() > 1;
    const FindPath path(*self.CurrentCell(), *target->CurrentCell(), &self, {.Unlimited = large});
    if (path.Directions.empty()) return EndTurn(self);
    Step(path.Directions.front());
    if (large) EndTurn(self);
}

void Brain::TrotAhead() {
    Actor& self = ParentObject();
    EndTurn(self);
    if (self.CurrentCell()->x < SheepGateColumn && self.CellDistanceTo(Hero()) <= 2) Step("E");
    // The column is read again after the step. A sheep in column 30 with the hero two cells to the
    // east can step to 31, be one cell away and leave in the same action.
    if (self.CurrentCell()->x >= SheepGateColumn && self.CellDistanceTo(Hero()) <= 1) {
        ViewEffects::Doorway(self);
        self.Destroy();
    }
}

// The hero must be the one who stands in the cell, not merely share it.
bool Brain::IsBesideHero() const {
    const CellList around = ParentObject().CurrentCell()->GetAllAdjacentCells();
    return std::ranges::any_of(around, [](const Cell* cell) { return cell->CombatObject() == &Hero(); });
}

void Brain::LightFuse() {
    Actor& self = ParentObject();
    // The trigger is set before the turn is ended, so an EndTurn event raised from there finds the
    // fuse lit and does not light it twice.
    bTriggered = true;
    EndTurn(self);
    self.GetSkeleton().SetColorRemap(Colors::Red);
    engine::Tween::ShakeScale(BodyOf(self), {0.1f, 0.1f, 0}, 1);
    self.PlaySound("Snort");
}

void Brain::Explode() {
    Actor& self = ParentObject();
    SoundManager::PlaySound("Bang");
    EndTurn(self);
    for (Actor* victim : FightersIn(self.CurrentCell()->GetAllAdjacentCells(), &self)) Hurt(*victim, ExplosionDamage);
    // Destruction comes last, because the cells around the monster are found from its own cell.
    self.Destroy();
}

}  // namespace QuillonAdventures
