#include "playtest/Tactics.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/rules/Directions.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Random.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "playtest/Route.h"
#include "ui/dungeon/UpgradeAbilityTile.h"

namespace QuillonAdventures::Playtest {
namespace {

constexpr int Patience = 40;      // steps after something that keeps out of reach
constexpr int FightDistance = 5;  // nearer foes come before loot

enum class Aim { Around, Line, Marker };

// An ability is used when foes this dangerous together are within its reach. A guard is raised against any foe once
// the hero is badly hurt, unless the hero is already shielded.
struct Habit {
    std::string_view Command;
    Aim How;
    int Reach;
    int LeastThreat;
    bool Guard = false;
};

// The strongest first. The hero's dodges are left out: a beginner does not know when they help.
constexpr Habit Habits[] = {
    {"Cornucopia", Aim::Around, 2, 3},
    {"Scarecrow", Aim::Around, 1, 4},
    {"FarmerHook", Aim::Line, 5, 1},
    {"PumpkinBomb", Aim::Line, 3, 2},
    {"Dervish", Aim::Around, 1, 3},
    {"ShieldWall", Aim::Around, 1, 3, true},
    {"Cleave", Aim::Around, 1, 2},
    {"Charge", Aim::Line, 4, 1},
    {"ArcherMagicArrow", Aim::Marker, 5, 3},
    {"ArcherPiercingShot", Aim::Line, 6, 2},
    {"ArcherShootArrow", Aim::Marker, 5, 1},
    {"ThiefBackstab", Aim::Around, 1, 2},
    {"FireTrap", Aim::Around, 2, 3},
    {"ThiefJuke", Aim::Line, 1, 1},
    {"ThiefHideInShadows", Aim::Around, 3, 2},
    {"Fireball", Aim::Line, 6, 2},
    {"Summon Yeti", Aim::Around, 4, 3},
    {"MagicMissile", Aim::Around, 4, 1},
    {"ScreamingDeath", Aim::Around, 1, 3},
    {"Enthrall", Aim::Line, 1, 2},
    {"VampireDrainLife", Aim::Around, 1, 1},
    {"VampireCapeSpin", Aim::Around, 1, 4},
};

engine::RandomStream Whims("bot whims");

AdventureController& Run() { return *AdventureController::Controller(); }
const Cell& HeroCell() { return *Run().Player()->CurrentCell(); }
int HealthOf(const Actor* actor) { return actor->GetPart<Combat>()->Health(); }

Actor* FoeIn(const Cell* cell) {
    Actor* fighter = cell && cell->Visible() ? cell->CombatObject() : nullptr;
    const bool foe = fighter && !fighter->IsPlayer() && fighter->IsHostile() && fighter->Visible();
    return foe && !fighter->HasTag("Invulnerable") ? fighter : nullptr;
}

std::vector<Actor*> FoesWithin(int reach) {
    std::vector<Actor*> foes;
    for (const Cell* cell : HeroCell().GetAdjacentCells(reach, false)) {
        if (Actor* foe = FoeIn(cell); foe && std::ranges::count(foes, foe) == 0) foes.push_back(foe);
    }
    return foes;
}

std::vector<Actor*> FoesAlong(const std::string& direction, int reach) {
    std::vector<Actor*> foes;
    for (const Cell* cell = HeroCell().GetCellFromDirection(direction); cell && cell->IsGround() && reach-- > 0;
         cell = cell->GetCellFromDirection(direction)) {
        if (Actor* foe = FoeIn(cell)) foes.push_back(foe);
    }
    return foes;
}

int ThreatOf(const std::vector<Actor*>& foes) {
    int threat = 0;
    for (const Actor* foe : foes)
        threat += foe->IsBoss() ? 3 : HealthOf(foe) > 2 * Run().PlayerClass->GetLowerDamage() ? 2 : 1;
    return threat;
}

bool CanLevelUp() {
    return Run().UpgradePoints > 0 && std::ranges::any_of(Run().PlayerClass->GetAbilities(), [](const auto* ability) {
               return ability->bCanLevel && UpgradeAbilityTile::CanUpgrade(*ability, Run().Level);
           });
}

bool WantsItem() {
    const std::string& item = Run().ItemSlot();
    return !item.empty() && (Tactics::IsHealing(item) ? Tactics::NeedsHealing() : ThreatOf(FoesWithin(2)) >= 3);
}

std::optional<Move> ChooseAbility() {
    const std::vector<BaseAdventuringAbility*>& roster = Run().PlayerClass->GetAbilities();
    for (const Habit& habit : Habits) {
        const BaseAdventuringAbility* ability = Run().PlayerClass->FindAbility(habit.Command);
        if (!ability || ability->Level < 1 || ability->GetStaminaCost() > Run().Stamina()) continue;
        const int slot = std::ranges::find(roster, ability) - roster.begin();
        if (habit.How != Aim::Line) {
            const bool guarding = habit.Guard && Tactics::NeedsHealing() && !Run().Player()->HasEffect<Shielded>();
            if (ThreatOf(FoesWithin(habit.Reach)) < (guarding ? 1 : habit.LeastThreat)) continue;
            return Move{.What = Move::Kind::Ability, .Slot = slot, .Fire = habit.How == Aim::Marker};
        }
        for (const std::string& direction : Rules::OrdinalDirections) {
            if (ThreatOf(FoesAlong(direction, habit.Reach)) >= habit.LeastThreat)
                return Move{Move::Kind::Ability, direction, slot};
        }
    }
    return std::nullopt;
}

std::optional<Move> HitWeakestNeighbour() {
    std::optional<Move> blow;
    int least = 0;
    for (const std::string& direction : Rules::OrdinalDirections) {
        const Actor* foe = FoeIn(HeroCell().GetCellFromDirection(direction));
        if (!foe || (blow && HealthOf(foe) >= least)) continue;
        blow = Move{Move::Kind::Step, direction};
        least = HealthOf(foe);
    }
    return blow;
}

bool HoldsLoot(const Cell& cell) {
    return cell.Visible() && std::ranges::any_of(cell.Actors, [](const Actor* thing) {
               const bool spent = thing->HasProperty("FreezeIdle");
               return thing->HasPart("Jar") || thing->HasPart("GoatCheeseHealing") ||
                      (thing->HasPart("Shrine") && !spent);
           });
}

bool HoldsFreshHeartShrine(const Cell& cell) {
    const Actor* shrine = cell.Visible() ? cell.FirstActorWithPart("HeartShrine") : nullptr;
    return shrine && !shrine->HasProperty("FreezeIdle");
}

bool SeesStairs(const Map& level) {
    return std::ranges::any_of(level.AllCells(), [](const Cell* cell) { return cell->Visible() && cell->HasStairs(); });
}

}  // namespace

bool Tactics::IsHealing(const std::string& item) { return item == "HealthPotion" || item == "GoatsMilk"; }

bool Tactics::NeedsHealing() {
    const Combat& combat = *Run().Player()->GetPart<Combat>();
    return 5 * combat.Health() < 2 * combat.MaxHealth_;
}

Move Tactics::Decide() {
    if (Level_ != Run().CurrentMap) {
        *this = {};
        Level_ = Run().CurrentMap;
    }
    ++MovesOnLevel_;
    if (CanLevelUp()) return {Move::Kind::LevelUp};
    // Some fights never end, such as one with a twin that keeps being revived: by turns, it walks away from them.
    if (MovesOnLevel_ > LongestStay && MovesOnLevel_ / Patience % 2 == 0) {
        if (const auto walk = Explore()) return *walk;
    }

    if (std::exchange(LastPowerTurn_, Run().CurrentTurn) != Run().CurrentTurn) {
        if (WantsItem()) return {Move::Kind::Item};
        if (const auto ability = ChooseAbility()) return *ability;
    }
    if (const auto blow = HitWeakestNeighbour()) return *blow;
    if (const auto walk = Explore()) return *walk;

    // With nowhere to go, something is bound to turn up.
    const int whim = Whims.Between(0, 4);
    return whim == 4 ? Move{} : Move{Move::Kind::Step, Rules::OrdinalDirections[whim]};
}

// Goes for the first of these goals that can be reached. It knows only what the player has seen: the stairs, chests
// and shrines that are still in the fog have to be found by exploring.
std::optional<Move> Tactics::Explore() {
    const Combat& combat = *Run().Player()->GetPart<Combat>();
    const bool curious = MovesOnLevel_ < LongestStay;
    const auto fresh = [&](const void* goal) { return goal && curious && StepsSpentOn_[goal] < Patience; };
    const bool seesStairs = SeesStairs(*Level_);
    const auto isTeleport = [](const Cell& cell) { return cell.Visible() && cell.HasActorWithPart("LilypadTeleport"); };
    const std::function<bool(const Cell&)> goals[] = {
        [&](const Cell& cell) { return NeedsHealing() && HoldsFreshHeartShrine(cell) && fresh(&cell); },
        [&](const Cell& cell) { return cell.DistanceTo(HeroCell()) < FightDistance && fresh(FoeIn(&cell)); },
        [&](const Cell& cell) {
            if (!cell.Visible()) return fresh(&cell);
            return fresh(FoeIn(&cell)) || ((HoldsLoot(cell) || cell.HasChest()) && fresh(&cell));
        },
        [&](const Cell& cell) {
            return combat.Health() < combat.MaxHealth_ && HoldsFreshHeartShrine(cell) && fresh(&cell);
        },
        [&](const Cell& cell) { return cell.Visible() && (IsWayOut(cell) || cell.HasChest()); },
        [&](const Cell& cell) { return FoeIn(&cell) && FoeIn(&cell)->IsBoss(); },
        // Stairs seen across water are reached by a lily pad that carries the hero off.
        [&](const Cell& cell) { return seesStairs && isTeleport(cell); },
        [&](const Cell& cell) { return FoeIn(&cell) || !cell.Visible(); },
        // With all explored and no way on, the way on must lie beyond one.
        isTeleport,
    };
    for (const auto& goal : goals) {
        const std::optional<Route> route = FindRoute(HeroCell(), goal);
        if (!route) continue;
        const Actor* foe = FoeIn(route->Goal);
        ++StepsSpentOn_[foe ? static_cast<const void*>(foe) : route->Goal];
        // Whoever closes the last gap takes the first blow.
        const bool letItCome = curious && foe && route->Cost == 2 && !JustWaited_;
        JustWaited_ = letItCome;
        return letItCome ? Move{} : Move{Move::Kind::Step, route->FirstStep};
    }
    return std::nullopt;
}

}  // namespace QuillonAdventures::Playtest
