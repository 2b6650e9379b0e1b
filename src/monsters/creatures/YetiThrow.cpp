/*
 * Spreads a throw over several turns, and Throwing_ tells whether a creature is being held. Lift()
 * takes the creature off the map, disables its brain and freezes the yeti's pose; LetGo() undoes
 * this and is the one way out, be it by a throw or by a death. A turn spent lifting, holding or
 * throwing is kept from the brain.
 */
#include <utility>

#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "monsters/Brain.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

using namespace Monsters;

// Lifts a neighbour overhead, marks the cell where the hero stands, and a little later throws the one at the other.
class YetiThrow : public IPart {
public:
    int Delay = 2;  // turns from the lift to the throw

    static void Describe(PartType<YetiThrow>& type) { type.Field("Delay", &YetiThrow::Delay); }

    void Register(Actor&) override {
        Subscribe(*this, {"BeforeAITakeAction", "EnteredCell", "BeforeDeath", "Destroyed"});
    }

    bool FireEvent(ActorEvent& event) override {
        // On death the creature drops into the yeti's cell, or is destroyed if the yeti has none.
        // When both events arrive, the second finds nothing held.
        if (event.ID == "BeforeDeath" || event.ID == "Destroyed") LetGo(ParentObject().CurrentCell());
        if (event.ID != "BeforeAITakeAction" || !TakeTurn()) return true;
        EndTurn(ParentObject());
        return false;
    }

    void ClearAimImage() {
        if (Actor* marker = std::exchange(AimImage_, nullptr)) marker->Destroy();
    }

private:
    static constexpr Vector3 Overhead{-32, 96, -100};
    static constexpr int LandingRadius = 8;

    // False leaves the turn to the brain.
    bool TakeTurn() {
        const Actor& yeti = ParentObject();
        if (Throwing_ && Throwing_->Dead) LetGo(nullptr);
        // While the yeti is out of view or the hero is hidden, the count stands still and the
        // creature stays up.
        if (!yeti.Visible() || !yeti.CurrentCell() || Hero().HasEffect<Hidden>()) return false;
        if (Throwing_) {
            // With Delay 2 the turn after the lift is spent waiting, and the one after that
            // throws.
            if (--Counter_ < 1) Throw();
            return true;
        }
        for (Actor* neighbour : yeti.CurrentCell()->GetAdjacentActors()) {
            if (neighbour->IsPlayer() || neighbour->IsBoss()) continue;
            Lift(*neighbour);
            return true;
        }
        return false;
    }

    void Lift(Actor& creature) {
        Actor& yeti = ParentObject();
        Throwing_ = &creature;
        Counter_ = Delay;
        TakeOffMap(creature);
        if (auto* brain = creature.GetPart<Brain>()) ++brain->Disabled;
        creature.WalkTo(yeti.pPhysics()->Position() + Overhead);
        creature.pPhysics()->HurryWalk();

        // Fixed at the lift, so the hero can step away before the throw.
        TargetCell_ = Hero().CurrentCell();
        AimImage_ = TargetCell_->AddActor("RangedTarget");

        // The blow begins with the arms raised, and is held there.
        yeti.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
        if (auto* pose = yeti.PlaySpriterTagAnimation("Animation_Melee")) pose->DrawNow();
        // Raised only after the pose is drawn, and lowered in LetGo(); without that balance the
        // yeti would stay frozen.
        ++yeti.FreezeAnimation;
        yeti.PlaySound("Snort");
    }

    // With nowhere to land, the creature is held for another turn.
    void Throw() {
        Actor& creature = *Throwing_;
        // Worked out before the blow, so a failed search leaves everything as it was for the next
        // try.
        Cell* landing =
            TargetCell_->CombatObject() ? NearestCell(*TargetCell_, LandingRadius, IsFreeCell) : TargetCell_;
        if (!landing) return;

        ActorPhysics& yeti = *ParentObject().pPhysics();
        if (Actor* standing = TargetCell_->CombatObject(); standing != &ParentObject()) yeti.AttackActor(standing, "");
        // The blow may have emptied the target cell, so it is looked at again: the creature lands
        // there if it can, otherwise in the cell found above.
        LetGo(TargetCell_->CombatObject() ? landing : TargetCell_);
        // The creature is hit too, once it is back on the map. LetGo() has cleared Throwing_ by
        // now, hence the reference taken at the top.
        yeti.AttackActor(&creature, "");
        ParentObject().PlaySpriterTagAnimation("Animation_Melee");
    }

    void LetGo(Cell* cell) {
        ClearAimImage();
        Actor* creature = std::exchange(Throwing_, nullptr);
        if (!creature) return;
        --ParentObject().FreezeAnimation;
        if (auto* brain = creature->GetPart<Brain>()) --brain->Disabled;
        if (cell) {
            cell->AddActor(*creature);
        } else {
            creature->Destroy();
        }
    }

    int Counter_ = 0;
    Actor* Throwing_ = nullptr;  // in no cell while it is held
    Actor* AimImage_ = nullptr;
    Cell* TargetCell_ = nullptr;
};
REGISTER_PART(YetiThrow);

}  // namespace QuillonAdventures
