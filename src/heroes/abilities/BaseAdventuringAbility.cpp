/*
 * Holds what hero abilities share: level texts, damage, stamina, selection and the button press. A
 * press enters through OnClickedInternal, which drops it unless the hero is on a cell and the
 * ability is usable, and then reaches the subclass's OnClicked. SelectOrRefuse checks the stamina
 * but takes none; the cost is left to PayStamina.
 */
#include "heroes/abilities/BaseAdventuringAbility.h"

#include <cmath>

#include "core/Actor.h"
#include "core/ClassName.h"
#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "frontend/Platform.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/common/Hero.h"
#include "ui/dungeon/ViewAbilityButton.h"

namespace QuillonAdventures {

namespace {

// Halves go to the even number.
int MultipliedDamage(int damage, float multiplier) {
    // Both ends of the damage range are rounded separately: at 1.5x, 3 becomes 4.5 and then 4,
    // while 5 becomes 7.5 and then 8.
    return static_cast<int>(std::nearbyint(static_cast<float>(damage) * multiplier));
}

}  // namespace

std::string WithNextLevel(const std::string& now, const std::string& next) { return now + "\n\nNext level:\n" + next; }

BaseAdventuringAbility::BaseAdventuringAbility(AbilitySheet sheet)
    : bUltimate(sheet.bUltimate), sheet_(std::move(sheet)) {}

std::string BaseAdventuringAbility::GetLevelText() const {
    if (sheet_.LevelTexts.empty()) return "Do some stuff, range a million.\nNext level: range a billion.";
    return AtLevel(sheet_.LevelTexts);
}

std::string BaseAdventuringAbility::GetObjectName() const { return ClassName(typeid(*this)); }

int BaseAdventuringAbility::GetLowerDamage() const {
    return MultipliedDamage(Class->GetLowerDamage(), GetDamageMultiplier(CurrentLevel));
}

int BaseAdventuringAbility::GetUpperDamage() const {
    return MultipliedDamage(Class->GetUpperDamage(), GetDamageMultiplier(CurrentLevel));
}

void BaseAdventuringAbility::DealDamage(Actor& target) const {
    Hurt(target, Rules::Random(GetLowerDamage(), GetUpperDamage()));
}

Actor& BaseAdventuringAbility::Player() { return Hero::Self(); }

bool BaseAdventuringAbility::IsSelected() const {
    // Without a controller, no ability counts as selected.
    const AdventureController* dungeon = AdventureController::Controller();
    return dungeon && dungeon->SelectedAbility() == this;
}

void BaseAdventuringAbility::LevelUp() {
    if (!bCanLevel) return;
    // An ability without a button still gains the level.
    if (Button) Button->SetHidden(false);
    ++Level;
    MetricsManager::LogEvent("Level:Up");
}

void BaseAdventuringAbility::OnClickedInternal() {
    // Between two levels the hero stands nowhere, and there is nothing to aim at.
    const Actor* hero = AdventureController::Player();
    if (!hero || !hero->CurrentCell()) return;
    // An ability with bCanLevel false works at level 0, since LevelUp never raises it.
    if (Level > 0 || !bCanLevel) OnClicked();
}

void BaseAdventuringAbility::RaiseOnToggled() const {
    // A copy, since a listener may rebuild the button that it belongs to.
    for (const auto& listener : std::vector(onToggled_)) listener();
}

bool BaseAdventuringAbility::CanAfford() const { return Hero::Dungeon().Stamina() >= GetStaminaCost(); }

void BaseAdventuringAbility::PayStamina() const {
    // Checks nothing itself, so the caller must have tested CanAfford; the cost is asked for anew
    // and may have changed since that test.
    Hero::Dungeon().SetStamina(Hero::Dungeon().Stamina() - GetStaminaCost());
}

void BaseAdventuringAbility::SelectOrRefuse(std::string_view complaint) {
    if (CanAfford()) {
        Hero::Dungeon().SetSelectedAbility(this);
    } else {
        Hero::Refuse(complaint);
        Hero::SelectMelee();
    }
}

}  // namespace QuillonAdventures
