/*
 * Armour that answers being attacked with a boon or a counterblow. The parasol acts before the
 * attack and the others after it. They work through React and leave Avert alone, so the attack
 * itself is not stopped. None reads the event, so nothing is aimed at the attacker: bombs, pillars
 * and bolts go out from the hero's cell and reach whoever is there.
 */
#include <algorithm>

#include "core/Rules.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"
#include "heroes/placed/PumpkinBomb.h"
#include "heroes/wizard/ClassWizardConeOfCold.h"
#include "presentation/SoundManager.h"
#include "presentation/effects/Bolts.h"

namespace QuillonAdventures {

struct ArmormodBloodfallParasol : EquipmentMod {
    static constexpr int FeedingTurns = 5;

    ArmormodBloodfallParasol() : EquipmentMod({"BeforeBeingAttacked"}, 20) {}

    void React(ActorEvent&) override {
        if (auto* feeding = Hero::Self().GetEffect<Feeding>()) {
            // The effect is set back to 5 turns, not lengthened by 5: with 2 turns left it becomes
            // 5, not 7, and one with 8 left would drop to 5. As the field is written directly, the
            // images have to be refreshed by hand.
            feeding->Duration = FeedingTurns;
            Hero::Self().UpdateEffectImages();
        } else {
            Hero::Self().ApplyEffect<Feeding>(FeedingTurns);
        }
    }
};
REGISTER_PART(ArmormodBloodfallParasol);

struct ArmormodFrostflareFrock : EquipmentMod {
    ArmormodFrostflareFrock() : EquipmentMod({"AfterAttacked"}, 40) {}

    void React(ActorEvent&) override { ClassWizardConeOfCold::FrostRing(nullptr); }
};
REGISTER_PART(ArmormodFrostflareFrock);

// Spills a bomb for each level of Pumpkin Bomb, and one even without that ability.
struct ArmormodPumpkinSack : EquipmentMod {
    ArmormodPumpkinSack() : EquipmentMod({"AfterAttacked"}, 50) {}

    void React(ActorEvent&) override { ThrowABomb(); }

    static void ThrowABomb() {
        // At level 3 there are three tries. Each looks for an empty cell anew, because the bomb
        // before may have filled one. A try that finds none is lost, and the sound plays even if
        // no bomb was planted.
        for (int bombs = std::max(1, Hero::AbilityLevel("PumpkinBomb")); bombs > 0; --bombs) {
            if (Cell* cell = Hero::Here().GetRandomAdjacentEmptyCell(1)) PumpkinBomb::Plant(*cell);
        }
        Hero::Self().PlaySound("poof");
    }
};
REGISTER_PART(ArmormodPumpkinSack);

struct ArmormodFireflare : EquipmentMod {
    static constexpr int PillarLength = 6;
    static constexpr int HelmBonus = 2;

    ArmormodFireflare() : EquipmentMod({"AfterAttacked"}, 30) {}

    static const char* GetText() {
        return "+5 HP\n\nWhenever you are attacked, 30% chance to shoot four pillars of flame that deal 4-6 damage.";
    }

    void React(ActorEvent&) override {
        Hero::Self().PlaySound("Blast1");
        // The helm is looked up once for the whole cross and raises each roll from 4-6 to 6-8.
        const int bonus = Hero::Wears("AccessorymodHelmOfFlames") ? HelmBonus : 0;
        for (Cell* cell : CrossFrom(Hero::Here(), PillarLength, IsSeeThroughCell)) {
            // There is no test for hostility, so friends in the cross burn too. A creature that
            // fills several of its cells is hurt for each.
            if (Actor* victim = cell->CombatObject()) Hurt(*victim, Rules::Random(4, 6) + bonus);
            cell->Flames();
        }
    }
};
REGISTER_PART(ArmormodFireflare);

// Four bolts wander out from the hero and hurt the enemies that they meet.
struct ArmormodStormguard : EquipmentMod {
    static constexpr int BoltCount = 4;
    static constexpr int BoltLength = 6;

    ArmormodStormguard() : EquipmentMod({"AfterAttacked"}, 40) {}

    static const char* GetText() {
        return "+10 HP\n\nWhenever you are attacked, 40% chance to shoot bolts of lightning that deal 3-4 damage.";
    }

    void React(ActorEvent&) override {
        SoundManager::PlaySound("zap");
        // The bolts know nothing of each other. An enemy met by all four takes four separate
        // rolls, 12 to 16 damage in total.
        for (int i = 0; i < BoltCount; ++i) Bolt();
    }

    static void Bolt() {
        CellList path = WanderFrom(Hero::Here(), BoltLength, IsWalkableCell);
        // Victims are taken from the whole path before it is shortened for drawing. A path of 7
        // cells can hurt on all 7 but is drawn over 6.
        for (Actor* victim : OthersIn(path)) {
            if (victim->IsHostile()) Hurt(*victim, Rules::Random(3, 4));
        }
        // The drawn bolt stops a cell short of its full reach.
        if (std::ssize(path) > BoltLength) path.pop_back();
        LightningBolt::Bolt("", Flourish::BoltPoints(path, 500), 0.75f);
    }
};
REGISTER_PART(ArmormodStormguard);

}  // namespace QuillonAdventures
