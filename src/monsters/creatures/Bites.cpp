#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Flourishes.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// A monster whose blow does something besides its damage.
class SpecialBite : public IPart {
public:
    void Register(Actor&) override { Subscribe(*this, {"OnMeleeHit"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID != "OnMeleeHit") return true;
        Actor* target = event.GetParameter<Actor*>("Target");
        return !target || target->Dead || !target->CurrentCell() || Bite(*target);
    }

private:
    // False cancels the damage.
    virtual bool Bite(Actor& target) const = 0;
};

class TeleportOnHit : public SpecialBite {
    bool Bite(Actor& target) const override {
        if (FlingAway(target)) target.PlaySound("teleport");
        return true;
    }
};
REGISTER_PART(TeleportOnHit);

class IceBite : public SpecialBite {
    static constexpr int FreezeTurns = 2;

    bool Bite(Actor& target) const override {
        if (target.HasEffect<Frozen>()) return true;
        Hero().PlaySound("Frozen");
        target.ApplyEffect<Frozen>(FreezeTurns);
        return true;
    }
};
REGISTER_PART(IceBite);

// Sends its victim onto a wisp lilypad instead of hurting it, while the level has one free.
class VoiderBite : public SpecialBite {
    static Cell* FindLilypad(const Map& map) {
        for (const std::string_view blueprint : {"LilypadWisp_EASY", "LilypadWisp_HARD", "LilypadWisp_SAVAGE"}) {
            if (const Actor* pad = map.FindRandomObject(blueprint)) return pad->CurrentCell();
        }
        return nullptr;
    }

    bool Bite(Actor& target) const override {
        Cell* pad = FindLilypad(*target.CurrentCell()->ParentMap);
        if (!pad || pad->CombatObject() || !FitsAt(target, *pad)) return true;
        TeleportTo(target, *pad);
        Hero().PlaySound("teleport");
        return false;
    }
};
REGISTER_PART(VoiderBite);

// A marker: the melee rules poison whatever its owner hits.
class PoisonMelee : public IPart {};
REGISTER_PART(PoisonMelee);

// Ends each charge with a burst that flings away everybody around, itself last.
class FlamingGoatfolk : public IPart {
public:
    std::string Damage = "4-6";  // read by nothing

    static void Describe(PartType<FlamingGoatfolk>& type) { type.Dice("Damage", &FlamingGoatfolk::Damage); }

    void Register(Actor&) override { Subscribe(*this, {"AfterCharge"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "AfterCharge") ParentObject().After(0.3f, [this] { Burst(); });
        return true;
    }

private:
    void Burst() const {
        const Cell* center = ParentObject().CurrentCell();
        if (!center) return;
        SoundManager::PlaySound("teleport");
        for (const Cell* cell : center->GetAllAdjacentCellsIncludingThis()) {
            if (Actor* fighter = cell->CombatObject()) {
                Flourish::TeleportFlash(*cell);
                FlingAway(*fighter);
            }
        }
    }
};
REGISTER_PART(FlamingGoatfolk);

}  // namespace QuillonAdventures
