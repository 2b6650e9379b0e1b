/*
 * Lets a boss attack from afar by dropping creatures and objects on the map. DemonBoss takes over
 * his distant turns and places shadows on empty cells, handing each one his table before
 * activating it. A shadow rolls from that table on its first turn, shows the result falling, and a
 * moment later lands it, hurts whoever is there and destroys itself.
 */
#include <utility>

#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/EncounterManager.h"
#include "monsters/PartTools.h"
#include "monsters/Spawning.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"

namespace QuillonAdventures {

using namespace Monsters;

// The shadow of something falling. On its first turn that thing lands, on whoever is still standing there.
class TursoFallingObject : public IPart {
public:
    std::string SlapTable = "DemonBoss_Slap";  // what may fall

    static void Describe(PartType<TursoFallingObject>& type) {
        type.Field("SlapTable", &TursoFallingObject::SlapTable);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeBeginTurn"}); }

    bool FireEvent(ActorEvent& event) override {
        // The flag is set only by the right event, thanks to the order of the two tests. Once set,
        // it keeps a further turn during the fall from dropping a second thing.
        if (event.ID != "BeforeBeginTurn" || std::exchange(bFalling_, true)) return true;
        // Normally the callback in Drop removes the shadow; if Drop throws before that is set up,
        // it has to go here.
        if (!engine::Guarded("exception during fallingobject: ", [this] { Drop(); })) Vanish();
        return true;
    }

private:
    static constexpr Vector3 Height{0, 256, 0};
    static constexpr float Speed = 1500;
    // Matches the fall: a height of 256 at a speed of 1500 takes about 0.17 seconds.
    static constexpr float FallSeconds = 0.17f;

    void Drop() {
        Actor* falling = ActorFactory::CreateActor(EncounterManager::RollOneFrom(SlapTable));
        if (!falling) return Vanish();

        const Vector3 ground = ParentObject().CurrentCell()->Center;
        // Until Land gives it a cell the thing is only drawn in the air and belongs to no cell.
        falling->SetPosition(ground + Height);
        falling->pPhysics()->SetWalkTarget(ground);
        falling->pPhysics()->HurryWalkSpeed = Speed;
        SoundManager::PlaySound("squish");
        ParentObject().After(FallSeconds, [this, falling] {
            engine::Guarded("exception during fallingobject delegate: ", [&] { Land(*falling); });
            // Outside the guard, so the shadow goes even when the landing fails.
            Vanish();
        });
    }

    void Land(Actor& fallen) const {
        const Cell& cell = *ParentObject().CurrentCell();
        Actor* victim = cell.CombatObject();
        if (victim) Hurt(*victim, Rules::Random(4, 8));
        cell.Bloodsplatter(Colors::Cyan, 70, 1.5f, 1.5f, "droplet");

        const int mapSpan = std::max(cell.ParentMap->Width, cell.ParentMap->Height);
        // A victim fills the cell, so the search starts one step out; otherwise it starts at
        // radius 0. It widens up to the longer side of the map, radius 19 on a map of 20 by 12,
        // and if no cell is empty the fallen thing is destroyed.
        for (int radius = victim ? 1 : 0; radius < mapSpan; ++radius) {
            if (Cell* rest = cell.GetEmptyCellWithin(radius)) {
                rest->AddActor(fallen);
                return;
            }
        }
        fallen.Destroy();
    }

    void Vanish() const {
        EndTurn(ParentObject());
        ParentObject().Destroy();
    }

    bool bFalling_ = false;
};
REGISTER_PART(TursoFallingObject);

// Fights like any monster at close quarters. From further off it stamps, and things fall from the roof.
class DemonBoss : public IPart {
public:
    std::string SlapAmount = "1-2";
    int SlapChance = 100;  // percent; a distant turn without a stamp is lost
    std::string SlapTable = "DemonBoss_Slap";

    static void Describe(PartType<DemonBoss>& type) {
        type.Dice("SlapAmount", &DemonBoss::SlapAmount)
            .Field("SlapChance", &DemonBoss::SlapChance, Percent)
            .Field("SlapTable", &DemonBoss::SlapTable);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction"}); }

    bool FireEvent(ActorEvent& event) override {
        // At a distance of 2 or less his Brain takes the turn; from 3 on this part does.
        if (event.ID != "BeforeAITakeAction" || ParentObject().CurrentCell()->DistanceTo(Hero()) <= MeleeRange)
            return true;
        // Ended before the roll for a stamp, because the refusal below keeps the Brain from ending
        // the turn.
        EndTurn(ParentObject());
        if (Rules::Chance(SlapChance)) Stamp(Rules::Roll(SlapAmount));
        return false;
    }

private:
    static constexpr int MeleeRange = 2;
    static constexpr int StampRadius = 8;

    void Stamp(int objects) const {
        // Dice that come up 0 must not shake the view or play the stomp.
        if (objects <= 0) return;
        ViewEffects::ShakeView();
        ParentObject().PlaySpriterAnimation("turso/turso_stomp");
        SoundManager::PlaySound("Thump");

        for (; objects > 0; --objects) {
            Cell* cell = ParentObject().CurrentCell()->GetEmptyCellWithin(StampRadius);
            // A cell that holds any actor at all, such as an earlier shadow, is refused and the
            // try is not repeated, so a roll of 2 may leave a single shadow.
            Actor* shadow = cell && cell->Actors.empty() ? cell->AddActor("TursoFallingObject") : nullptr;
            if (!shadow) continue;
            // Must be in place before the shadow's first turn, when it rolls from this table.
            shadow->GetPart<TursoFallingObject>()->SlapTable = SlapTable;
            Activate(*shadow);
        }
    }
};
REGISTER_PART(DemonBoss);

}  // namespace QuillonAdventures
