#include <algorithm>

#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/mods/EquipmentMod.h"

namespace QuillonAdventures {

namespace {

void BurnWithWeapon(Actor& victim) {
    const int damage = Rules::Random(4, 6);
    Hurt(victim, Hero::Wears("AccessorymodHelmOfFlames") ? damage * 3 / 2 : damage);
}

}  // namespace

// A weapon that sends fire off in the direction of the blow, from the struck cell or else from the hero.
class FlameThrowingWeapon : public EquipmentMod {
protected:
    FlameThrowingWeapon() : EquipmentMod({"FlamingWeaponTrigger"}) {}

    // Sets the cells alight, and gives those caught in the fire.
    virtual ActorList Ignite(Cell& start, const std::string& direction) = 0;

private:
    void React(ActorEvent& event) override {
        std::string direction = event.GetStringParameter("Direction");
        if (direction == WeaponTrigger::AnyDirection) direction = Rules::GetRandomCardinalDirection();
        Cell* struck = event.GetParameter<Cell*>("Cell");
        Hero::Self().PlaySound("Blast1");
        for (Actor* victim : Ignite(struck ? *struck : Hero::Here(), direction)) {
            if (!victim->HasTag("FireImmune")) BurnWithWeapon(*victim);
        }
    }
};

struct WeaponmodFlaming : FlameThrowingWeapon {
    static constexpr int Length = 6;

    static const char* GetText() { return "Shoots a pillar of flame that deals 4-6 damage."; }

    // A large creature burns once for each of its cells in the pillar.
    ActorList Ignite(Cell& start, const std::string& direction) override {
        if (start.CombatObject() != &Hero::Self()) start.Flames();
        ActorList caught;
        for (Cell* cell : LineFrom(start, direction, Length, IsUnwalledCell)) {
            cell->Flames();
            if (Actor* victim = cell->CombatObject(); victim && !victim->IsPlayer()) caught.push_back(victim);
        }
        return caught;
    }
};
REGISTER_PART(WeaponmodFlaming);

// A wide swirl that drifts sideways as it goes, through walls too.
struct WeaponmodDancingFlames : FlameThrowingWeapon {
    static constexpr int Length = 7;

    static const char* GetText() { return "Shoots a gigantic swirl of flames that deals 4-6 damage."; }

    ActorList Ignite(Cell& start, const std::string& direction) override {
        Cell* first = start.GetCellFromDirection(direction);
        ActorList caught = OthersIn({&start, first ? first : &start});
        const CellList swirl = DancingFlames(first, direction);
        for (std::size_t i = 0; i < swirl.size(); ++i) {
            swirl[i]->Flames(0.02f * static_cast<float>(i));
            CollectOther(*swirl[i], caught);
        }
        return caught;
    }

    static CellList DancingFlames(Cell* head, const std::string& direction) {
        CellList swirl;
        for (int step = 0; step < Length && head; ++step) {
            const CellList band = RollBand(*head, direction);
            if (band.empty()) break;
            for (Cell* cell : band) {
                if (std::ranges::find(swirl, cell) == swirl.end()) swirl.push_back(cell);
            }
            // A band of one cell leaves no choice, and nothing is drawn for it.
            Cell* next = band.front();
            if (band.size() > 1 && Rules::Random(1, 8) != 8) next = Rules::Pick(band);
            head = next->GetCellFromDirection(direction);
        }
        return swirl;
    }

    // One step's cells: the middle alone, the middle with either side or both, or only the sides.
    static CellList RollBand(Cell& middle, const std::string& direction) {
        Cell* up = middle.GetCellFromDirection(GetUpDirection(direction));
        Cell* down = middle.GetCellFromDirection(GetDownDirection(direction));
        const CellList bands[] = {{&middle}, {&middle, up}, {&middle, down}, {&middle, up, down}, {up, down}};
        CellList band = Rules::Pick(bands);
        std::erase(band, nullptr);
        return band;
    }

    // The swirl's two sides. Those of a diagonal are the straight directions that it is made of; anything that is
    // no direction has north for both.
    static std::string GetUpDirection(const std::string& direction) {
        if (direction == "N" || direction == "S") return "W";
        if (direction == "E" || direction == "W") return "N";
        return IsDiagonal(direction) ? direction.substr(0, 1) : "N";
    }

    static std::string GetDownDirection(const std::string& direction) {
        if (direction == "N" || direction == "S") return "E";
        if (direction == "E" || direction == "W") return "S";
        return IsDiagonal(direction) ? direction.substr(1) : "N";
    }

    static bool IsDiagonal(const std::string& direction) {
        return direction == "NE" || direction == "NW" || direction == "SE" || direction == "SW";
    }
};
REGISTER_PART(WeaponmodDancingFlames);

// An arc of fire that curls clockwise around the struck cell. It burns even the fireproof.
struct WeaponmodFireWhip : EquipmentMod {
    WeaponmodFireWhip() : EquipmentMod({"GenericWeaponTrigger", "GenericWeaponTriggerUltimate"}) {}

    static const char* GetText() { return "Shoots a curling whip of flame that deals 4-6 damage."; }

    void React(ActorEvent& event) override {
        constexpr const char* Compass[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        Cell* center = event.GetParameter<Cell*>("Cell");
        if (!center) return;
        const int length = Rules::Random(4, 7);
        const int first = Rules::Random(0, 8);
        Hero::Self().PlaySound("Blast1");

        ActorList caught = OthersIn({center});
        for (int i = 0; i < length; ++i) {
            Cell* cell = center->GetCellFromDirection(Compass[(first + i) % std::size(Compass)]);
            if (!cell) continue;
            cell->Flames(0.05f * static_cast<float>(i));
            CollectOther(*cell, caught);
        }
        for (Actor* victim : caught) BurnWithWeapon(*victim);
    }
};
REGISTER_PART(WeaponmodFireWhip);

}  // namespace QuillonAdventures
