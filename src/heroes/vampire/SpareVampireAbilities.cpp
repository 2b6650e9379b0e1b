/*
 * Holds five vampire abilities that trade stamina or health for attacks, healing or a lasting
 * effect. Bite and Flight act through OnBeforeMove, with the direction the player chose; the
 * others act through OnActivated. Bite stores a count of its surroundings that its damage
 * multiplier reads later, while the others keep no state of their own and lean on the hero's
 * effects and vitals. The attacks gather their victims before the first blow, so a death can't
 * disturb the loop.
 */
#include "heroes/vampire/SpareVampireAbilities.h"

#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

namespace {

// Long enough to have no end in practice. ClassVampireAbilityCapeSpin takes the effect off by its
// name, "Cocooned".
constexpr int CocoonTurns = 9999;
constexpr int FeedingTimeTurns = 5;
constexpr int FlightReach = 3;
constexpr int FlightKillHealth = 2;

// Entries 1 to 5 of the texts repeat the numbers in GetHealAmount and GetDamageMultiplier, so a
// change there has to be made here as well.
AbilitySheet BiteSheet() {
    const auto bites = [](int heal, const char* bonus, const std::string& next = "") {
        return fmt::format(
            "Bites an adjacent enemy and heals you {} hp. Deals 1x base damage. Deals an additional {} base damage if "
            "no otherh enemies are adjacent to you.{}",
            heal, bonus, next.empty() ? "" : "\n\nNext level: " + next);
    };
    return {.Name = "Bite",
            .Command = "VampireBite",
            .Sprite = "FarmerAbilityAtlas,icon_skill_bite_highlight",
            .StaminaCost = 1,
            .LevelTexts = {bites(10, "0.5x"), bites(10, "0.5x", "Additional damage increased to 0.75x."),
                           bites(10, "0.75x", "Heal amount increased to 15hp."),
                           bites(15, "0.75x", "Additional damage increased to 1x."),
                           bites(15, "1x", "Heal amount increased to 20hp."), bites(20, "1x"), bites(10, "0.5x")}};
}

}  // namespace

ClassVampireAbilityBite::ClassVampireAbilityBite() : BaseActivatedDirectionalAbility(BiteSheet()) {}

int ClassVampireAbilityBite::GetHealAmount() const { return AtLevel(std::array{10, 10, 10, 15, 15, 20, 10}); }

// At the ability's own level the bonus counts twice.
float ClassVampireAbilityBite::GetDamageMultiplier(int level) const {
    // At level 1 with one occupied cell the bonus is 0.5: asked for level 1 the method gives 0.5 +
    // 1.0 = 1.5, and asked for CurrentLevel it gives 0.5 + 1.5 = 2.0. With two occupied cells
    // there is no bonus and both give 1.0.
    const float bonus = nCount == 1 ? AtLevel(std::array{0.0f, 0.5f, 0.75f, 0.75f, 1.0f, 1.0f, 0.0f}) : 0.0f;
    if (level == CurrentLevel) return bonus + GetDamageMultiplier(Level);
    return level > 5 ? 1.0f : bonus + AtLevel(std::array{1.0f, 1.0f, 1.1f, 1.1f, 1.2f}, level);
}

bool ClassVampireAbilityBite::OnBeforeMove(const std::string& direction) {
    const Cell* cell = Hero::Neighbor(direction);
    Actor* victim = cell ? cell->CombatObject() : nullptr;
    if (!IsSelected() || !CanAfford() || !victim) return true;

    // Counts cells that hold any combat object, friend or foe, and the victim is one of them, so 1
    // means that nobody else is near. It has to be set before AttackActor, because
    // GetDamageMultiplier reads it.
    nCount = static_cast<int>(std::ranges::count_if(Hero::Here().GetAllAdjacentCells(), &Cell::CombatObject));
    if (nCount == 1) ViewEffects::Murder(*victim, true);
    // The heal comes before the attack and doesn't depend on how the attack turns out.
    Hero::Heal(GetHealAmount());
    Player().pPhysics()->AttackActor(this, victim);
    Hero::SelectMelee();
    return true;
}

ClassVampireAbilityCocoon::ClassVampireAbilityCocoon()
    : BaseActivatedAbility({.Name = "Cocoon",
                            .ID = "UA_V_CO",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_hideinshadows_highlight",
                            .StaminaCost = 1}) {}

bool ClassVampireAbilityCocoon::OnActivated() {
    // A hero who is already wrapped up gets no second cocoon, and false is returned before the
    // puff is shown.
    if (Player().HasEffect<Cocooned>()) return false;
    Flourish::Poof(Player());
    Player().ApplyEffect<Cocooned>(CocoonTurns);
    return true;
}

ClassVampireAbilityFeedingTime::ClassVampireAbilityFeedingTime()
    : BaseActivatedAbility({.Name = "FeedingTime",
                            .Command = "VampireFeedingTime",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_feedingtime",
                            .StaminaCost = 1}) {}

bool ClassVampireAbilityFeedingTime::OnActivated() {
    if (Player().HasEffect<Feeding>()) return false;
    // Health becomes 1 whatever it was. The check above keeps a running effect from being renewed.
    Hero::Vitals().SetHealth(1);
    Player().ApplyEffect<Feeding>(FeedingTimeTurns);
    return true;
}

ClassVampireAbilityFlight::ClassVampireAbilityFlight()
    : BaseActivatedDirectionalAbility({.Name = "Flight",
                                       .Command = "VampireFlight",
                                       .Sprite = "FarmerAbilityAtlas,icon_skill_flight_highlight",
                                       .StaminaCost = 3,
                                       .DamageModifier = 1}) {}

bool ClassVampireAbilityFlight::OnBeforeMove(const std::string& direction) {
    if (!IsSelected() || !CanAfford()) return true;
    ActorList victims;
    // Looks up to three cells each way, so at most six in all, and shows a bite on each of them,
    // even an empty one.
    for (const std::string& way : {direction, Rules::GetOppositeDirection(direction)}) {
        for (const Cell* cell : LineFrom(Hero::Here(), way, FlightReach, IsWalkableCell)) {
            cell->PlayOneoffAnimation("attacks/bite", 0, {0, 0, -32});
            CollectOther(*cell, victims);
        }
    }
    // With no victims the loop does nothing, yet the turn ends and the stamina is paid.
    for (Actor* victim : victims) {
        Hero::Strike(*victim);
        // Health is read after the strike, so a kill by this very blow counts. Each kill heals 2,
        // so three kills heal 6.
        const bool killed = victim->GetPart<Combat>()->Health() < 1;
        if (killed) Hero::Heal(FlightKillHealth);
        Player().FireEvent(killed ? "KilledWithBite" : "FlightTarget", "Target", victim);
    }
    Hero::EndTurn();
    PayStamina();
    return false;
}

ClassVampireDrainLife::ClassVampireDrainLife()
    : BaseActivatedAbility({.Name = "Drain Life",
                            .Command = "DrainLife",
                            .ID = "UA_V_DR",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_cleave_highlight",
                            .Description = HowToUse,
                            .StaminaCost = 1}) {}

// Every victim gives back one point whether it dies or not, so four victims heal 4. With nobody
// around, the sounds, the animation and the end of the turn still happen.
bool ClassVampireDrainLife::OnActivated() {
    Hero::SelectMelee();
    const ActorList victims = OthersIn(Hero::Here().GetFullAdjacentCells());
    WeaponTrigger::GenericOnOneOf(victims);
    for (Actor* victim : victims) {
        // Worked out before the strike, which may kill the victim, and used after it by the
        // freezing trigger.
        const std::string direction = Hero::DirectionTo(*victim);
        Player().PlaySound("splat");
        Hero::Strike(*victim, this, "Basic");
        Hero::Heal(1);
        WeaponTrigger::All({.Target = victim});
        // Freezing goes to the first victim only, so it fires once in a swing and not once for
        // each creature hit.
        if (victim == victims.front()) WeaponTrigger::Freezing({.Target = victim, .Direction = direction});
    }
    Player().PlaySound("slurp");
    Player().PlaySpriterAnimation("dararazoz/warrior_cleave");
    Hero::EndTurn();
    WeaponTrigger::Flaming({.Direction = WeaponTrigger::AnyDirection});
    return true;
}

}  // namespace QuillonAdventures
