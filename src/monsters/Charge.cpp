// The part of Brain that arms a charge and runs it.

#include <algorithm>
#include <utility>

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/placed/PumpkinBomb.h"
#include "monsters/Brain.h"
#include "monsters/PartTools.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

using namespace Monsters;

namespace {

constexpr int TurnsFleeingAfterCharge = 4;
constexpr float AnimatedChargeSeconds = 0.35f;
constexpr float PlainChargeSeconds = 0.25f;

struct ChargeEnd {
    Cell* LastFree;
    Actor* Victim = nullptr;
};

// Runs until a fighter, a wall or the map's edge is in the way, setting off the bombs underfoot. Pools do not stop it.
ChargeEnd Stampede(Actor& charger, std::string_view direction) {
    const int size = charger.Size();
    ChargeEnd end{charger.CurrentCell()};
    while (Cell* next = end.LastFree->GetCellFromDirection(direction)) {
        if (next == end.LastFree) break;
        const CellList footprint = next->ParentMap->GetBlock(next->x, next->y, size);
        if (const auto fighters = FightersIn(footprint, &charger); !fighters.empty()) end.Victim = fighters.front();
        const bool blocked =
            end.Victim || std::ssize(footprint) < size * size || std::ranges::any_of(footprint, &Cell::Wall);

        if (Actor* bomb = next->FirstActorWithPart("PumpkinBomb")) {
            bomb->GetPart<PumpkinBomb>()->Burst();
            if (!blocked) next->AddActor(charger);
        }
        if (blocked || charger.Dead) break;
        end.LastFree = next;
    }
    return end;
}

// Gives the seconds that the run should take. A charger that has no animation for it strikes a second time instead.
float ShowCharge(Actor& charger, Actor* victim) {
    if (!charger.HasTag("Animation_Charge")) {
        if (!charger.Dead) charger.pPhysics()->AttackActor(victim, "");
        return PlainChargeSeconds;
    }
    if (!charger.PlaySpriterTagAnimation("Animation_Charge")) return PlainChargeSeconds;
    charger.After(AnimatedChargeSeconds, [&charger] {
        if (!charger.Dead) charger.PlaySpriterTagAnimation("Animation_Idle");
    });
    return AnimatedChargeSeconds;
}

}  // namespace

bool Brain::CheckCharge() {
    Actor& self = ParentObject();
    if (IsAfraid() && self.Size() <= 1) {
        if (std::exchange(bTriggered, false)) self.PlaySpriterTagAnimation("Animation_Idle");
        return false;
    }
    if (Waiting > 0) return false;
    if (ChargeDelay > 0) {
        --ChargeDelay;
        return false;
    }
    if (bTriggered || !self.CurrentCell() || !Hero().CurrentCell()) return false;
    if (self.HasEffect<Cocooned>() || self.HasEffect<Enthralled>()) return false;

    const std::vector<std::string> lines = ChargeLines();
    if (!lines.empty()) ChargeDirection.clear();
    for (const std::string& direction : lines) {
        if (!SeesEnemyAlong(direction)) continue;
        ArmCharge(direction);
        return true;
    }
    return false;
}

// An ally looks all round. A foe only looks towards the hero, who must be in line with it and not next to it.
std::vector<std::string> Brain::ChargeLines() const {
    if (!ParentObject().IsHostile()) return {Rules::OrdinalDirections.begin(), Rules::OrdinalDirections.end()};

    const Cell& here = *ParentObject().CurrentCell();
    const Cell& there = *Hero().CurrentCell();
    if (here.DistanceTo(there) < 2 || Hero().HasEffect<Hidden>() || Hero().HasEffect<Enthralling>()) return {};
    if (here.x == there.x) return {here.y < there.y ? "N" : "S"};
    if (here.y == there.y) return {here.x < there.x ? "E" : "W"};
    return {};
}

bool Brain::SeesEnemyAlong(std::string_view direction) const {
    const bool hostile = ParentObject().IsHostile();
    const Cell* cell = ParentObject().CurrentCell();
    while ((cell = cell->GetCellFromDirection(direction)) && cell->IsWalkable() && (hostile || cell->Visible())) {
        const Actor* other = cell->CombatObject();
        if (other && other->IsHostile() != hostile) return true;
    }
    return false;
}

void Brain::ArmCharge(const std::string& direction) {
    Actor& self = ParentObject();
    bTriggered = true;
    ChargeDirection = direction;
    if (!IsSavageRun()) EndTurn(self);  // on Savage the run follows without warning
    if (self.HasTag("Animation_Angry")) {
        self.PlaySpriterTagAnimation("Animation_Angry");
    } else {
        self.GetSkeleton().SetColorRemap(Colors::Red);
    }
    self.PlaySound("Snort");
}

void Brain::RunCharge() {
    Actor& self = ParentObject();
    bTriggered = false;
    Skeleton& skeleton = self.GetSkeleton();
    if (!self.HasTag("Animation_Angry")) skeleton.SetColorRemap(Colors::White);
    if (ChargeDirection == "E") skeleton.SetFlip(SkeletonAnimationFlipSetting::Flipped);
    if (ChargeDirection == "W") skeleton.SetFlip(SkeletonAnimationFlipSetting::Unflipped);

    const Cell& start = *self.CurrentCell();
    const auto [stop, victim] = Stampede(self, ChargeDirection);
    EndTurn(self);
    if (self.Dead) return;
    if (Behavior == "CowardlyCharger" && stop != &start) Fleeing = TurnsFleeingAfterCharge;
    ChargeDelay = ChargeCooldown;

    self.PlaySound("Goatfolk_Charge_3");
    stop->AddActor(self);
    if (self.Dead) return;
    self.pPhysics()->AttackActor(victim, "");
    self.pPhysics()->HurryWalkSpeed = glm::distance(start.Center, stop->Center) / ShowCharge(self, victim);

    // Announced twice, which is what makes a flaming goat burst again where it lands.
    self.FireEvent("AfterCharge");
    self.SetVisible(true);
    self.FireEvent("AfterCharge");
}

}  // namespace QuillonAdventures
