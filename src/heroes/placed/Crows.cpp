/*
 * Runs the life of the two crows. A crow adds one to a shared tally in Brain when it is created
 * and takes it off when destroyed, so the tally stays right with several standing at once. In
 * between, it loses a tick before each hero turn and destroys itself once the ticks run out.
 */
#include "heroes/placed/Crows.h"

#include "core/Actor.h"
#include "engine/render/Text.h"
#include "heroes/common/Flourishes.h"
#include "monsters/Brain.h"
#include "presentation/Skeleton.h"

namespace QuillonAdventures {

namespace {

constexpr const char* CountdownBone = "EffectText";

}  // namespace

REGISTER_PART(Scarecrow);
REGISTER_PART(Ragecrow);

void Crow::Register(Actor& owner) {
    for (const char* id : {"BeforeBeginPlayerTurn", "ObjectCreated", "Destroyed"}) owner.RegisterPartEvent(*this, id);
}

bool Crow::FireEvent(ActorEvent& event) {
    if (event.ID == "ObjectCreated") {
        ++Tally();
        ShowTurnsLeft();
    } else if (event.ID == "Destroyed") {
        --Tally();
    } else if (event.ID == "BeforeBeginPlayerTurn") {
        // The tick is taken before the test: a crow starting at 3 shows 2, then 1, and falls on
        // the third turn.
        if (--Tick > 0 && IsIntact()) {
            ShowTurnsLeft();
        } else {
            ParentObject().Destroy();
        }
    }
    return true;
}

void Scarecrow::ShowTurnsLeft() { Flourish::ShowCounter(ParentObject(), CountdownBone, {12, 62, -102}, Tick, 0.9f); }

bool Scarecrow::IsIntact() const {
    const Bone* label = ParentObject().GetSkeleton().GetNamedBone(CountdownBone);
    return label && label->BoneObject && label->BoneObject.Get<engine::Text>();
}

int& Scarecrow::Tally() const { return Brain::Scary; }

int& Ragecrow::Tally() const { return Brain::Rage; }

}  // namespace QuillonAdventures
