/*
 * Carries out the scrolls that need no aiming, at once and around the hero. Most of them take the
 * square of cells within some reach and then freeze, replace, win over or summon actors there; the
 * wonder and treasure scrolls work on the whole level. Jars and allies come from random encounter
 * tables that may yield nothing, so each result is checked before use. None of these functions
 * ends the hero's turn itself.
 */
#include "heroes/consumables/Scrolls.h"

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/EncounterManager.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

constexpr int FrostScrollReach = 5;
constexpr int FrostScrollTurns = 11;
constexpr int TransmutingReach = 7;
constexpr int ExtraJarReach = 4;
constexpr int ExtraJars = 3;
constexpr int SummoningReach = 2;

// Null, with an error in the log, when the table gives nothing that can be made.
Actor* MakeRandomJar() {
    const std::string jar = EncounterManager::RollOneFrom("ScrollTransmuteJars");
    return jar.empty() ? nullptr : ActorFactory::CreateActor(jar);
}

const char* SummoningTable() {
    const std::string difficulty = Rules::GetDifficulty();
    if (difficulty == "Easy") return "SummoningScroll_EASY";
    // Any difficulty other than Easy and Hard uses the SAVAGE table.
    return difficulty == "Hard" ? "SummoningScroll_HARD" : "SummoningScroll_SAVAGE";
}

void ShowConjuring(const Actor& conjured) {
    Flourish::GrowIn(conjured, 2);
    conjured.CurrentCell()->PlayOneoffAnimation("dararazoz/smoke_puff", 0, {0, -54, -100});
}

}  // namespace

void ReadFrostScroll(Actor& hero) {
    const CellList cells = hero.CurrentCell()->GetAdjacentCells(FrostScrollReach, false);
    // Each cell ices over after its own delay of 0.1 to 1 second, whether or not someone stands
    // there.
    for (const Cell* cell : cells) Flourish::GroundIce(*cell, Rules::Random(10, 100) / 100.0f);
    // Everyone but the hero is frozen, allies included. OthersIn lists an actor once even if it
    // fills several cells, so the effect is applied once.
    for (Actor* victim : OthersIn(cells)) victim->ApplyEffect<Frozen>(FrostScrollTurns);
    hero.PlaySound("Crystal1");
}

void TransmuteToJars(Actor& hero) {
    for (Cell* cell : hero.CurrentCell()->GetAdjacentCells(TransmutingReach, false)) {
        // The level cannot be finished without its boss, or without those whom the story has made invulnerable.
        Actor* victim = cell->CombatObject();
        if (!victim || victim->HasPart("BossDoor") || victim->HasTag("Invulnerable")) continue;
        // The jar is made before the victim is destroyed, so a roll that yields nothing leaves the
        // victim standing.
        if (Actor* jar = MakeRandomJar()) {
            victim->Destroy();
            cell->AddActor(*jar);
        }
    }
    int added = 0;
    for (Cell* cell : hero.CurrentCell()->GetAdjacentCells(ExtraJarReach, false)) {
        // This second pass runs after the first, so cells that have just received a jar are
        // occupied and are skipped.
        if (!cell->IsUnoccupied()) continue;
        if (Actor* jar = MakeRandomJar()) cell->AddActor(*jar);
        // Counts the free cells tried and not the jars made. A roll that yields nothing uses up
        // one of the three as well.
        if (++added == ExtraJars) break;
    }
}

void ReadPotteryScroll(Actor& hero) {
    TransmuteToJars(hero);
    hero.PlaySound("Frozen");
}

void ReadSummoningScroll(Actor& hero) {
    hero.PlaySound("teleport");
    int wanted = Rules::Random(2, 3);
    // Rolled once, before the loop, so all allies of one scroll are of the same kind.
    const std::string blueprint = EncounterManager::RollOneFrom(SummoningTable());
    if (blueprint.empty()) return;
    // The shuffle scatters the allies. If fewer cells are free than wanted, fewer allies appear.
    for (Cell* cell : Rules::Shuffled(hero.CurrentCell()->GetAdjacentCells(SummoningReach, false))) {
        if (!IsFreeCell(*cell)) continue;
        Actor* ally = cell->AddActor(blueprint);
        // The same blueprint would be used for the next cell too, so a failure ends the summoning.
        if (!ally) return;
        ally->SetHostile(false);
        ShowConjuring(*ally);
        if (--wanted == 0) return;
    }
}

void ReadEnthrallmentScroll(Actor& hero) {
    for (Actor* neighbor : OthersIn(hero.CurrentCell()->GetAdjacentCells())) {
        // Bosses stay hostile; every other neighbour stops being an enemy.
        if (!neighbor->IsBoss()) neighbor->SetHostile(false);
    }
    hero.PlaySound("Enthrall");
}

void ReadWonderScroll(Actor& hero) {
    for (int wonders = Rules::Random(8, 12); wonders > 0; --wonders) {
        // A feature that could not be placed still uses up one of the wonders, so the loop always
        // ends.
        if (const Actor* wonder = Hero::Dungeon().Place(AdventureController::GetRandomFeature()))
            ShowConjuring(*wonder);
    }
    hero.PlaySound("poof");
    hero.PlaySound("WindChimes1");
    ViewEffects::ShakeView();
}

void ReadTreasureScroll(Actor& hero) {
    hero.PlaySound("teleport");
    for (Cell* cell : hero.CurrentCell()->ParentMap->AllCells()) {
        // Reveals the chest's own cell and not its surroundings, wherever it lies on the level.
        if (cell->HasActorWithTag("Chest")) cell->SetVisible(true);
    }
}

}  // namespace QuillonAdventures
