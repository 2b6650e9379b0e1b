/*
 * Lets the player aim the fireball and teleport scrolls and then carries out their effects. Each
 * Aim function sets up the shared targeting view, stores its callbacks there and returns after
 * showing it; the scroll takes effect later, when a direction or cell is chosen. `onRead` runs
 * only after the effect has been carried out, and a cancelled aim is handed to `onCancelled`.
 */
#include <array>

#include "core/Rules.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/consumables/Scrolls.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ViewTargetedAbility.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

// One entry for each row of the blast, so seven rows of three make at most 21 cells. The targeting
// view takes its range from the size and its radius from the first entry alone, so the entries
// must stay equal for the aim to match the blast.
constexpr std::array ScrollFireReaches{1, 1, 1, 1, 1, 1, 1};

ViewTargetedAbility& TargetingView() { return *Hero::Dungeon().Views->GetView<ViewTargetedAbility>(); }

void CastScrollFire(Actor& hero, const std::string& direction) {
    hero.PlaySound("Blast1");
    const CellList blast = BandFrom(*hero.CurrentCell(), direction, ScrollFireReaches);
    // Victims are gathered over the whole blast before anyone is struck, so each is treated once,
    // however many cells it fills.
    ActorList victims;
    for (std::size_t i = 0; i < blast.size(); ++i) {
        // The index decides the delay, so the order of the band matters: in a full blast the last
        // row, from index 18, flares up after 0.6 seconds.
        blast[i]->Flames(RippleDelay(i));
        CollectOther(*blast[i], victims);
    }
    for (Actor* victim : victims) {
        for (const auto trigger : {WeaponTrigger::Generic, WeaponTrigger::Flaming, WeaponTrigger::Freezing}) {
            trigger({.Cell = victim->CurrentCell(), .Direction = Rules::GetRandomDirection()});
        }
        Hero::Strike(*victim, nullptr, "Fire");
        // The first hit has landed when Strike returns, so `Dead` is up to date here and the
        // second hit is spent only on survivors.
        if (!victim->Dead) Hero::Strike(*victim, nullptr, "Fire");
    }
    hero.PlaySpriterAnimation("dararazoz/staff_attack");
    Hero::EndTurn();
}

void CastScrollTeleport(Actor& hero, Cell& destination) {
    // The hero changes cells before anything else, so that the camera, the event and the flash all
    // belong to the place of arrival.
    destination.AddActor(hero);
    hero.pPhysics()->HurryWalk();
    destination.CenterCamera();
    hero.PlaySound("teleport");
    hero.FireEvent("AfterWizardTeleport");
    Flourish::GrowIn(hero, 0.5f);
    Flourish::TeleportFlash(destination);
}

}  // namespace

void AimFireballScroll(Actor& hero, Action onRead, Action onCancelled) {
    ViewTargetedAbility& targeting = TargetingView();
    targeting.Range = static_cast<int>(ScrollFireReaches.size());
    targeting.Radius = ScrollFireReaches.front();
    targeting.Shape = TargetedAbilityShape::Direction;
    targeting.OnCancelled = std::move(onCancelled);
    // The callback outlives this function. It copies `onRead` but only refers to the hero, who
    // must therefore still exist when a direction is chosen.
    targeting.OnSelectedDirection = [&hero, onRead](const std::string& direction) {
        Hero::Dungeon().Views->SetView("Dungeon");
        CastScrollFire(hero, direction);
        onRead();
    };
    Hero::Dungeon().Views->SetView("TargetedAbility");
}

void AimTeleportScroll(Actor& hero, Action onRead, Action onCancelled) {
    ViewTargetedAbility& targeting = TargetingView();
    targeting.Shape = TargetedAbilityShape::Cell;
    targeting.OnCancelled = std::move(onCancelled);
    targeting.OnSelected = [&hero, onRead](int x, int y) {
        Cell* destination = hero.CurrentCell()->ParentMap->GetCell(x, y);
        if (!destination || !IsFreeCell(*destination)) {
            // A refused cell leaves the targeting view open and `onRead` uncalled, so the player
            // can choose again.
            return ViewEffects::FloatingBannerText("You can only teleport to visible, empty tiles.");
        }
        CastScrollTeleport(hero, *destination);
        onRead();
        Hero::Dungeon().Views->SetView("Dungeon");
    };
    Hero::Dungeon().Views->SetView("TargetedAbility");
}

}  // namespace QuillonAdventures
