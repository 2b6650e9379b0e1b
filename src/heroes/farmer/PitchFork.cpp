/*
 * Turns a chosen direction into a throw of one or more forks. OnBeforeMove checks selection and
 * stamina, then Hurl looks along each direction for the first creature, sends the fork pictures
 * off and pays through Spend. The blows land later, in a delayed callback that calls Impale for
 * each creature struck. With the grappling fork worn, the same callback can first pull the hero
 * along the chosen direction. A refused throw returns before Spend and costs neither turn nor
 * stamina.
 */
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/farmer/ClassFarmer.h"
#include "presentation/Skeleton.h"
#include "presentation/ViewEffects.h"
#include "presentation/effects/Tethers.h"
#include "presentation/effects/Throw.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

// GetRange counts the hero's own cell, so its 7 leaves 6 cells to search.
constexpr int ForkReach = ClassFarmerAbilityHook::GetRange() - 1;
constexpr int MissedForkFlight = 8;
constexpr int GrappleReach = 6;
constexpr float GrappleSpeed = 1500;
constexpr float ForkFlightSeconds = 0.2f;
constexpr float GrappleSeconds = 0.5f;

AbilitySheet PitchForkSheet() {
    const std::string oneFork = "Hurls a pitchfork in a chosen direction, hitting the first enemy.";
    const std::string fourForks = "Hurls a pitchfork in four directions.";
    return {.Name = "Pitch Fork",
            .Command = "FarmerHook",
            .ID = "UA_F_Hok",
            .Sprite = "FarmerAbilityAtlas,icon_skill_pull_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .StaminaCost = 1,
            .LevelLines = {"Hurl a pitchfork in a direction at an enemy.", "Hurl an extra pitchfork backwards.",
                           "Hurl a pitchfork in each direction."},
            .LevelTexts = {oneFork, WithNextLevel(oneFork, "Also hurls a pitchfork backwards.."),
                           WithNextLevel("Hurls a pitchfork in two directions. ", fourForks), fourForks}};
}

// A creature in a cell that is not visible is passed over, and the search goes on behind it. Null
// means that the fork misses.
Actor* FirstInForkPath(const std::string& direction) {
    for (const Cell* cell : LineFrom(Hero::Here(), direction, ForkReach, IsSeeThroughCell)) {
        if (cell->Visible() && cell->CombatObject()) return cell->CombatObject();
    }
    return nullptr;
}

// Sends a picture of the hero's own fork flying at a creature or a cell.
template <class Target>
void LaunchFork(Target& target, bool roped) {
    const ImageRemapTable& looks = Hero::Self().GetSkeleton().ImageRemap;
    const auto worn = looks.find("dararazoz_animation,dararazoz_weapons_pitchfork");
    const std::string sprite = worn == looks.end() ? "BaseItemAtlas1,pitchfork_wood" : worn->second.FullSpritePath();
    const engine::Object fork = Throw::Launch(sprite, Hero::Here(), target);
    if (roped) Rope::FromObject(fork, Hero::Self());
}

void ReelIn(Cell& landing) {
    landing.AddActor(Hero::Self());
    Hero::Self().pPhysics()->HurryWalkSpeed = GrappleSpeed;
}

}  // namespace

ClassFarmerAbilityHook::ClassFarmerAbilityHook() : BaseActivatedDirectionalAbility(PitchForkSheet()) {}

// The answer is false whether or not a fork flies, so it tells the caller nothing about the throw.
bool ClassFarmerAbilityHook::OnBeforeMove(const std::string& direction) {
    if (IsSelected() && CanAfford()) Hurl(direction);
    return false;
}

std::vector<std::string> ClassFarmerAbilityHook::ThrowDirections(const std::string& chosen) const {
    if (Level >= 3 || Hero::Wears("WeaponmodManyheads")) {
        return {Rules::OrdinalDirections.begin(), Rules::OrdinalDirections.end()};
    }
    if (Level == 2) return {chosen, Rules::GetOppositeDirection(chosen)};
    return {chosen};
}

void ClassFarmerAbilityHook::Hurl(const std::string& chosen) {
    if (!Player().CurrentCell()) {
        Player().PlaySound("leaves");
        return Hero::SelectMelee();
    }
    // Fired before any target is looked for, so listeners also hear of throws that are then
    // refused.
    Player().FireEvent("BeforeAbilityHook");
    const bool grappling = Hero::Wears("WeaponmodGrapplingFork");

    ActorList struck;
    std::vector<std::string> missed;
    for (const std::string& direction : ThrowDirections(chosen)) {
        Actor* enemy = FirstInForkPath(direction);
        if (!enemy) {
            missed.push_back(direction);
            continue;
        }
        struck.push_back(enemy);
        LaunchFork(*enemy, grappling);
        Player().PlaySpriterAnimation("whirlwind/whirlwind");
        Player().PlaySound("Hook_Pitchfork_3.L");
        // This sheep ends the throw at once: turn and stamina are spent, but the remaining
        // directions are not searched and Impale is not called.
        if (enemy->Blueprint == "TutorialSheep") {
            Spend();
            return ViewManager::Manager->ShowChat("Tutorial_SheepHook");
        }
    }

    // One cell more than the reach is asked for. If all 7 are free there is nothing to catch; if 3
    // are free the hero lands on the third; if none is, there is no landing cell.
    const CellList runway = grappling ? LineFrom(Hero::Here(), chosen, GrappleReach + 1, IsFreeCell) : CellList{};
    const bool nothingToCatch = std::ssize(runway) > GrappleReach;
    Cell* landing = runway.empty() || nothingToCatch ? nullptr : runway.back();
    if (struck.empty() && !grappling) return Hero::Refuse(Hero::NoEnemyThere);
    if (struck.empty() && nothingToCatch) return Hero::Refuse("Nothing is close enough to grapple.");

    Player().PlaySound("leaves");
    if (struck.empty() && !landing) return Hero::SelectMelee();

    // Missed forks are launched only after the refusals above, so a refused throw shows none. Of
    // these, just the one in the chosen direction can carry the rope.
    for (const std::string& direction : missed) {
        LaunchFork(*Hero::Here().GetSolidCellFromDirection(direction, MissedForkFlight),
                   grappling && direction == chosen);
    }
    Spend();
    // The pull comes before the blows, so Impale works out its direction after the hero has moved.
    // The wait is 0.2 seconds if a creature was struck and 0.5 for a grapple alone.
    Player().After(struck.empty() ? GrappleSeconds : ForkFlightSeconds, [this, landing, struck] {
        if (landing) ReelIn(*landing);
        for (Actor* enemy : struck) Impale(*enemy);
    });
}

void ClassFarmerAbilityHook::Spend() const {
    PayStamina();
    Hero::EndTurn();
    Hero::SelectMelee();
}

// The weapon's triggers run first; if the creature is dead after them, the strike is left out.
void ClassFarmerAbilityHook::Impale(Actor& enemy) {
    const std::string direction = Hero::DirectionTo(enemy);
    WeaponTrigger::Generic(WeaponTrigger::On(enemy));
    WeaponTrigger::Freezing({.Target = &enemy, .Direction = direction});
    WeaponTrigger::Flaming({.Cell = enemy.CurrentCell(), .Direction = direction});
    if (enemy.Dead) return;
    ViewEffects::Murder(enemy, true);
    Hero::Strike(enemy, this, "hook");
}

}  // namespace QuillonAdventures
