/*
 * Replaces the monster's own action with a pitchfork attack whenever a shuffled look along the
 * straight directions turns up a target. FireEvent checks that the monster is fit to throw,
 * TargetAlong picks the opponent, and Strike ends the turn, deals the blow and schedules the
 * fling. Returning false tells the caller that the action is spent; with no target the event
 * passes on and the monster acts as usual.
 */
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/StatusEffects.h"
#include "frontend/AchivementManager.h"
#include "heroes/common/Flourishes.h"
#include "monsters/Brain.h"
#include "monsters/PartTools.h"
#include "monsters/Relocation.h"
#include "presentation/SoundManager.h"
#include "presentation/effects/Throw.h"

namespace QuillonAdventures {

using namespace Monsters;

// Throws its pitchfork down a straight line, given room for the throw, and whoever it hits is flung away.
class BlogheadSkirmish : public IPart {
public:
    int Delay = 5;    // read by nothing
    int Counter = 0;  // read by nothing

    static void Describe(PartType<BlogheadSkirmish>& type) {
        type.Field("Delay", &BlogheadSkirmish::Delay).Field("Counter", &BlogheadSkirmish::Counter);
    }

    void Register(Actor&) override { Subscribe(*this, {"BeforeAITakeAction", "BeforeDeath"}); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "BeforeDeath") AchivementManager::SetPlatformAchivement("KILL_BLOGHEAD", 100);
        // A death also leaves here with true, so the achievement does not hold it up.
        if (event.ID != "BeforeAITakeAction" || !IsReadyToThrow()) return true;

        for (const std::string& direction : Rules::Shuffled(Rules::OrdinalDirections)) {
            if (Actor* target = TargetAlong(direction)) {
                Strike(*target);
                return false;
            }
        }
        return true;
    }

private:
    static constexpr int Reach = 7;
    static constexpr float FlingDelay = 0.3f;

    bool IsReadyToThrow() const {
        const Actor& self = ParentObject();
        const auto* brain = self.GetPart<Brain>();
        // A monster without a Brain counts as unafraid and may throw.
        return self.Visible() && self.CurrentCell() && !(brain && brain->IsAfraid());
    }

    bool IsFairGame(const Actor& other) const {
        return other.IsHostile() != ParentObject().IsHostile() && !other.HasTag("NoFrog") && !other.HasEffect<Hidden>();
    }

    // It takes an opponent beyond a free cell to provoke the throw, but the nearest opponent is the one hit.
    Actor* TargetAlong(std::string_view direction) const {
        // With a free cell at 1 and an opponent at 2, the one at 2 is hit. With opponents at 1 and
        // 3 and a free cell at 2, the one at 3 gives the signal but the one at 1 is hit. A lone
        // opponent at 1 gives nothing.
        Actor* nearest = nullptr;
        bool hasRoom = false;
        for (const Cell* cell : LineFrom(*ParentObject().CurrentCell(), direction, Reach, IsUnwalledCell)) {
            Actor* other = cell->CombatObject();
            if (!other) {
                hasRoom |= cell->IsWalkable();
            } else if (IsFairGame(*other)) {
                if (!nearest) nearest = other;
                if (hasRoom) return nearest;
            }
        }
        return nullptr;
    }

    void Strike(Actor& target) const {
        Actor& self = ParentObject();
        Throw::Launch("BaseItemAtlas1,pitchfork_wood", *self.CurrentCell(), target);
        self.PlaySound("Hook_Pitchfork_3.L");
        EndTurn(self);
        self.PlaySpriterTagAnimation("Animation_Melee");
        self.pPhysics()->AttackActor(&target, "");
        if (target.Dead) return;

        self.After(FlingDelay, [&target] {
            // Checked again because the target can die or leave the map during the delay.
            if (target.Dead || !target.CurrentCell()) return;
            Flourish::TeleportFlash(*target.CurrentCell());
            SoundManager::PlaySound("teleport");
            FlingAway(target);
        });
    }
};
REGISTER_PART(BlogheadSkirmish);

}  // namespace QuillonAdventures
