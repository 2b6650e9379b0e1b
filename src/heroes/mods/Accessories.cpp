#include "core/Rules.h"
#include "dungeon/run/Combat.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/mods/EquipmentMod.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

// Strengthens attacks of fire. The mods that burn by themselves ask for it by name.
struct AccessorymodHelmOfFlames : EquipmentMod {
    AccessorymodHelmOfFlames() : EquipmentMod({"BeforeDealDamage"}) {}

    void React(ActorEvent& event) override {
        if (engine::Contains(event.GetStringParameter("DamageType"), "Fire")) {
            event.SetParameter("Damage", event.GetIntParameter("Damage") * 3 / 2);
        }
    }
};
REGISTER_PART(AccessorymodHelmOfFlames);

// Every hit rains fire around the hero, on friend and foe.
struct AccessorymodJewelOfCivilization : EquipmentMod {
    static constexpr int FlameCount = 16;
    static constexpr int Reach = 4;

    std::string Amount = "2-3";

    AccessorymodJewelOfCivilization() : EquipmentMod({"BeforeDealDamage"}) {}

    static void Describe(PartType<AccessorymodJewelOfCivilization>& type) {
        type.Dice("Amount", &AccessorymodJewelOfCivilization::Amount);
    }

    void React(ActorEvent&) override {
        for (int i = 0; i < FlameCount; ++i) {
            Cell* cell = Hero::Here().GetCellWithin(Reach);
            if (!cell) continue;
            cell->Flames(Rules::Random(0, 4) * 0.1f);
            if (Actor* victim = cell->CombatObject()) Hurt(*victim, Rules::Roll(Amount));
        }
        SoundManager::PlaySound("Blast1");
    }
};
REGISTER_PART(AccessorymodJewelOfCivilization);

// Doubles the hero's finds for the rest of the run, each time that it is put on.
struct AccessorymodProspectorsPan : IPart {
    void Register(Actor& owner) override {
        for (const char* bonus : {"GoldBonus", "OreBonus", "LumberBonus"}) {
            owner.SetLongProperty(bonus, owner.GetLongProperty(bonus, 1) * 2);
        }
    }
};
REGISTER_PART(AccessorymodProspectorsPan);

struct AccessorymodRumakkosUrn : EquipmentMod {
    AccessorymodRumakkosUrn() : EquipmentMod({"OnDeadlyDamage"}, 20) {}

    bool Avert() override {
        Hero::Self().PlaySound("sonar");
        Hero::Here().PlayOneoffAnimation("spells/pillar_of_light", 0, {0, 0, -100});
        Hero::HealFully();
        return true;
    }
};
REGISTER_PART(AccessorymodRumakkosUrn);

// A friendly goat joins the hero on every level.
struct AccessorymodTutuvusCostume : EquipmentMod {
    static constexpr int FarthestGoat = 9;

    AccessorymodTutuvusCostume() : EquipmentMod({"LevelStarted"}) {}

    void React(ActorEvent&) override {
        Cell* cell = NearestCell(Hero::Here(), FarthestGoat, IsFreeCell);
        if (Actor* goat = cell ? cell->AddActor("GoatfolkMauler_MERRY") : nullptr) goat->SetHostile(false);
    }
};
REGISTER_PART(AccessorymodTutuvusCostume);

}  // namespace QuillonAdventures
