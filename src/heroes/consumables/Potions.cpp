/*
 * Carries out what each potion does to the hero and plays its sound. Haste and invisibility add to
 * an effect that is already running, while the berserker potion leaves it as it is. Health,
 * stamina and stone health are set to a value and not added to. The identity crisis potion is the
 * large one: it gathers abilities from other classes, swaps them into the hero's roster and has
 * the dungeon screen rebuilt.
 */
#include "heroes/consumables/Potions.h"

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "presentation/ViewEffects.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

constexpr int BeserkTurns = 15;
constexpr int HasteTurns = 30;
constexpr int InvisibilityTurns = 50;
constexpr int StoneskinHealth = 6;
constexpr int PotionStamina = 5;

// Drinking haste with 12 turns left gives 12 + 30 = 42. The running effect's duration is written
// directly, so its images have to be updated by hand.
template <class Kind>
void ApplyOrProlong(Actor& hero, int turns) {
    if (hero.HasEffect<Kind>()) {
        hero.GetEffect<Kind>()->Duration += turns;
        hero.UpdateEffectImages();
    } else {
        hero.ApplyEffect<Kind>(turns);
    }
}

// Fresh abilities from every roster but the Farmer's.
void GatherBorrowedAbilities(std::vector<BaseAdventuringAbility*>& ordinary,
                             std::vector<BaseAdventuringAbility*>& ultimates) {
    for (const char* lender : {"Archer", "Thief", "Warrior", "Wizard", "Vampire"}) {
        for (BaseAdventuringAbility* ability : BaseAdventuringClass::Create(lender)->GetAbilities()) {
            // Abilities that cannot level are left out, because a borrowed ability takes over the
            // level of the one it replaces. Ultimates are kept apart for their own slot.
            if (ability->bCanLevel) (ability->bUltimate ? ultimates : ordinary).push_back(ability);
        }
    }
}

void ScrambleRoster(BaseAdventuringClass& heroClass) {
    std::vector<BaseAdventuringAbility*> ordinary, ultimates;
    GatherBorrowedAbilities(ordinary, ultimates);
    std::vector<BaseAdventuringAbility*>& roster = heroClass.GetAbilities();
    // Starting behind the melee slot keeps the basic attack in place.
    for (int slot = BaseAdventuringClass::MeleeSlot + 1; slot <= BaseAdventuringClass::UltimateSlot; ++slot) {
        auto& candidates = slot == BaseAdventuringClass::UltimateSlot ? ultimates : ordinary;
        BaseAdventuringAbility* borrowed = Rules::Pick(candidates);
        // Taken out of the candidates so that no later slot can pick the same ability.
        std::erase(candidates, borrowed);
        // The level has to be copied before the next line overwrites the slot that holds it.
        borrowed->Level = roster[slot]->Level;
        roster[slot] = borrowed;
    }
    // Runs once, after the last slot is filled, so that it sees the whole new roster.
    heroClass.FinalizeAbilities();
}

}  // namespace

void DrinkBeserkerPotion(Actor& hero) {
    // A second potion drunk while the effect lasts adds no turns.
    if (!hero.HasEffect<Beserk>()) hero.ApplyEffect<Beserk>(BeserkTurns);
    hero.PlaySound("glug");
}

void DrinkHastePotion(Actor& hero) {
    ApplyOrProlong<Hasted>(hero, HasteTurns);
    hero.PlaySound("glug");
}

void DrinkStoneskinPotion(Actor& hero) {
    // Tops up to 6 and never lowers: 2 becomes 6, and 8 stays 8.
    if (Hero::Vitals().StoneHealth() < StoneskinHealth) Hero::Vitals().SetStoneHealth(StoneskinHealth);
    hero.PlaySound("glug");
}

void DrinkHealthPotion(Actor& hero) {
    Hero::HealFully();
    hero.PlaySound("glug");
}

void DrinkGoatsMilk(Actor& hero) {
    Hero::HealFully();
    // This also plays the drinking sound, so it is heard only once.
    DrinkStaminaPotion(hero);
}

void DrinkStaminaPotion(Actor& hero) {
    Hero::Dungeon().SetStamina(PotionStamina);
    hero.PlaySound("glug");
}

void DrinkInvisibilityPotion(Actor& hero) {
    ApplyOrProlong<Hidden>(hero, InvisibilityTurns);
    hero.PlaySound("glug");
}

void DrinkIdentityCrisisPotion(Actor& hero) {
    // Melee keeps its slot, so selecting it first means that no ability about to be replaced is
    // still selected during the swap.
    Hero::SelectMelee();
    // The ability buttons are rebuilt while their screen is away.
    ViewManager& views = *Hero::Dungeon().Views;
    views.SetView("Blank");
    ScrambleRoster(*Hero::Dungeon().PlayerClass);
    views["Dungeon"].Recreate();
    ViewEffects::ShakeView();
    Flourish::Poof(hero);
}

}  // namespace QuillonAdventures
