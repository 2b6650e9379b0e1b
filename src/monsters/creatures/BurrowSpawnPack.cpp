/*
 * Moves each pack member through Normal, Triggered, Burrowed and back to Normal. The fall of one
 * member triggers its mates through AlarmPack, and from then on Dig takes over their turns until
 * Surface finds them a cell near the hero.
 */
#include "engine/tween/Tween.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "monsters/Spawning.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

using namespace Monsters;

// When one of a pack falls, the others near it dig in, and a few turns later they come up around the hero.
// A pack is all of one blueprint with the same "SpawnBatch" property.
class BurrowSpawnPack : public IPart {
public:
    enum class BurrowSpawnPackState { Normal, Triggered, Burrowed };
    using enum BurrowSpawnPackState;

    BurrowSpawnPackState State = Normal;
    bool bTriggered = false;  // read by nothing
    int TurnsLeft = 3;        // underground; every burrowing starts it afresh

    static void Describe(PartType<BurrowSpawnPack>& type) {
        type.Field("bTriggered", &BurrowSpawnPack::bTriggered).Field("TurnsLeft", &BurrowSpawnPack::TurnsLeft);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeBeginTurn", "BeforeBeginPlayerTurn", "Destroyed"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "Destroyed") AlarmPack();
        if (event.ID == "BeforeBeginTurn" || event.ID == "BeforeBeginPlayerTurn") Dig();
        return true;
    }

    void Trigger() {
        // An alarm that reaches a member already triggered or underground changes nothing, so
        // further deaths do not restart its countdown.
        if (State == Normal) State = Triggered;
    }

private:
    static constexpr int AlarmRadius = 7;
    static constexpr int TurnsUnderground = 5;
    static constexpr int SurfacingRadius = 6;

    void AlarmPack() const {
        const Actor& self = ParentObject();
        if (!self.CurrentCell()) return;
        for (const Actor* other : FightersIn(self.CurrentCell()->GetAdjacentCells(AlarmRadius, true), &self)) {
            if (other->Blueprint != self.Blueprint ||
                other->GetProperty("SpawnBatch") != self.GetProperty("SpawnBatch"))
                continue;
            if (auto* mate = other->GetPart<BurrowSpawnPack>()) mate->Trigger();
        }
    }

    void Dig() {
        Actor& self = ParentObject();
        if (self.Dead || State == Normal) return;
        // The turn is spent in either state, even when the member is held and cannot burrow yet,
        // so it does nothing else meanwhile.
        EndTurn(self);
        if (State == Burrowed) {
            // From 5 the count goes 4, 3, 2, 1, 0, -1, so the sixth turn after burrowing is the
            // first that tries to surface.
            if (--TurnsLeft < 0) Surface();
        } else if (self.FreezeAnimation < 1) {  // a webbed member has to wait
            Burrow();
        }
    }

    void Burrow() {
        Actor& self = ParentObject();
        State = Burrowed;
        TurnsLeft = TurnsUnderground;
        // Asked before TakeOffMap, while the member can still have a cell.
        if (self.CurrentCell()) SoundManager::PlaySound("poof");
        TakeOffMap(self);
        engine::Tween::ScaleTo(self.GetSkeleton().SkeletonRoot(), {0, 0, 1}, 0.21f, {engine::Ease::InOutQuart});
        self.After(0.2f, [&self] { self.SetVisible(false); });
    }

    void Surface() {
        const Cell* center = Hero().CurrentCell();
        Cell* exit = center ? NearestCell(*center, SurfacingRadius, IsFreeCell) : nullptr;
        // With no hero on the map or no free cell in range it stays Burrowed. TurnsLeft is already
        // below zero, so it tries again on each later turn.
        if (!exit) return;
        State = Normal;
        TeleportTo(ParentObject(), *exit);
        GrowIn(ParentObject(), 1);
        SoundManager::PlaySound("Popping");
    }
};
REGISTER_PART(BurrowSpawnPack);

}  // namespace QuillonAdventures
