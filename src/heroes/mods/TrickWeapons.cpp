/*
 * Weapons whose hits, kills or moves bring something besides damage. OnHitWeapon and
 * LifeStealingWeapon each do their event handling in a private React. The first checks the target
 * and passes it to Afflict, which its subclasses fill in; the second needs only an amount and a
 * colour from them. The orb weaver builds on EquipmentMod directly, because it has to tell two
 * events apart.
 */
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/tween/Tween.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"
#include "monsters/features/Webbed.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

// A weapon that does something more to the target of a hit, if that still stands.
class OnHitWeapon : public EquipmentMod {
protected:
    explicit OnHitWeapon(std::string_view event, int chance = Always) : EquipmentMod({event}, chance) {}

    // React calls this only for a living target that has a cell, so an override need not check
    // again. The cell is where the target stood at the call and does not follow it if the override
    // moves it.
    virtual void Afflict(Actor& target, Cell& cell) = 0;

private:
    void React(ActorEvent& event) override {
        Actor* target = event.GetParameter<Actor*>("Target");
        if (target && !target->Dead && target->CurrentCell()) Afflict(*target, *target->CurrentCell());
    }
};

struct WeaponmodPoisoned : OnHitWeapon {
    static constexpr int Turns = 2;
    static constexpr int Damage = 2;

    WeaponmodPoisoned() : OnHitWeapon("AfterAttack", 50) {}

    void Afflict(Actor& target, Cell& cell) override {
        // Turns come first and damage second. Both are 2 now, so swapping them would go unnoticed
        // until one changes.
        target.ApplyEffect<EOTPoisoned>(Turns, Damage);
        cell.PlayOneoffAnimation("spells/poison", 0, {0, 0, -50});
    }
};
REGISTER_PART(WeaponmodPoisoned);

// Bowls the target past other creatures to the last place before a wall. A thin wall right behind it gives way.
struct WeaponmodPushing : OnHitWeapon {
    WeaponmodPushing() : OnHitWeapon("AfterAttack") {}

    void Afflict(Actor& target, Cell& cell) override {
        const std::string direction = Hero::DirectionTo(target);
        if (Cell* behind = cell.GetCellFromDirection(direction)) {
            // The first cell is tested for room but not for a wall, unlike those that the line
            // adds beyond it.
            Cell* landing = FitsAt(target, *behind) ? behind : nullptr;
            for (Cell* next : LineFrom(*behind, direction, WholeMap, IsUnwalledCell)) {
                // Each later cell with room replaces the one before, and one without room is
                // passed over without ending the search. If the first, second and fourth cells
                // have room and the third has not, the target lands on the fourth.
                if (FitsAt(target, *next)) landing = next;
            }
            // With no room anywhere the target stays where it is, yet its picture still spins.
            if (landing) landing->AddActor(target);
        }
        // The hero's roll has no counterpart on a monster's puppet, so the blow spins its picture instead.
        engine::Tween::PunchRotation(target.GetSkeleton().SkeletonRoot(), {0, 0, 60}, 0.4f);
    }
};
REGISTER_PART(WeaponmodPushing);

struct WeaponmodSlimeslaying : OnHitWeapon {
    WeaponmodSlimeslaying() : OnHitWeapon("AfterAttack") {}

    void Afflict(Actor& target, Cell&) override {
        if (target.HasTag("MonsterTypeSlime")) Hurt(target, 2);
    }
};
REGISTER_PART(WeaponmodSlimeslaying);

struct WeaponmodWealth : OnHitWeapon {
    // The loot is rolled before the damage is dealt, so a finishing blow can pay as well. After
    // the attack the target would be dead, and React would pass it over.
    WeaponmodWealth() : OnHitWeapon("BeforeDealDamage", 50) {}

    void Afflict(Actor&, Cell& cell) override { Hero::Dungeon().SpawnLoot(cell, 1, "Jar"); }
};
REGISTER_PART(WeaponmodWealth);

// A weapon that heals the hero whenever anything else dies.
class LifeStealingWeapon : public EquipmentMod {
protected:
    LifeStealingWeapon(int health, Color color) : EquipmentMod({"ActorDying"}), health_(health), color_(color) {}

private:
    void React(ActorEvent& event) override {
        // At full health a death brings nothing at all, neither the drawn stream nor the sound.
        if (Hero::Vitals().Health() >= Hero::Vitals().MaxHealth_) return;
        const Actor* dying = event.GetParameter<Actor*>("Actor");
        // The stream is only for show. If the dying actor or its cell is not known, the hero is
        // healed all the same.
        if (dying && dying->CurrentCell()) Flourish::DrawLifeFrom(*dying->CurrentCell(), color_);
        Hero::Heal(health_);
        Hero::Self().PlaySound("slurp");
    }

    int health_;
    Color color_;
};

struct WeaponmodVampiric : LifeStealingWeapon {
    WeaponmodVampiric() : LifeStealingWeapon(1, Flourish::BloodRed) {}
    static const char* GetText() { return "Heal 1 HP whenever an enemy dies."; }
};
REGISTER_PART(WeaponmodVampiric);

struct WeaponmodWispKing : LifeStealingWeapon {
    WeaponmodWispKing() : LifeStealingWeapon(2, {0.222f, 0.674f, 0.603f, 1}) {}
    static const char* GetText() { return "Heal 2 HP whenever an enemy dies."; }
};
REGISTER_PART(WeaponmodWispKing);

// Webs whoever survives the bats' flight, or one neighbour where they land.
struct WeaponmodOrbWeaver : EquipmentMod {
    WeaponmodOrbWeaver() : EquipmentMod({"FlightTarget", "AfterCapeSpin"}) {}

    void React(ActorEvent& event) override {
        // The flight names its victim, who is webbed for 2 turns. The cape spin names none, so the
        // first neighbour that OthersIn lists is webbed for 1, with no random pick and no test for
        // hostility. With nobody beside the hero, nothing happens.
        if (event.ID == "FlightTarget") {
            if (Actor* target = event.GetParameter<Actor*>("Target")) target->ApplyEffect<Webbed>(2);
        } else if (const ActorList neighbors = OthersIn(Hero::Here().GetAdjacentCells()); !neighbors.empty()) {
            neighbors.front()->ApplyEffect<Webbed>(1);
        }
    }
};
REGISTER_PART(WeaponmodOrbWeaver);

}  // namespace QuillonAdventures
