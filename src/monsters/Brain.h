#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/IPart.h"
#include "core/Prelude.h"

namespace QuillonAdventures {

// Gives a monster its turn. A monster sleeps until the hero has seen it once. Any other part can take a turn over by
// refusing "BeforeAITakeAction"; it must then end the turn itself, or the brain is asked again next frame.
class Brain : public IPart {
public:
    static constexpr int DefaultVision = 9;

    // How many scarecrows and ragecrows stand. The first kind makes ordinary monsters flee, the second fight each
    // other.
    static inline int Scary = 0;
    static inline int Rage = 0;

    // Default      chases the nearest enemy      Skirmish          steps back when overrun
    // Idle         never acts                    Coward            always flees
    // Wanders      ignores everybody             Charger           charges down straight lines
    // Frog         wanders until within reach    CowardlyCharger   charges, then runs away
    // Exploding    bursts beside the hero        Sheep             trots east ahead of the hero
    std::string Behavior = "Default";
    std::string ScriptedMovement;      // steps to take first, as letters of "NSEW"
    int VisionRadius = DefaultVision;  // returns to the default once the monster gives chase
    int Waiting = 0;                   // chasing turns still to sit out
    int Fleeing = 0;                   // turns still to flee
    int Disabled = 0;                  // does nothing while above 0
    bool bSeen = false;
    bool bAttackSurpressed = false;  // skips its next action
    bool bTriggered = false;         // a charge or an explosion is armed

    std::string ChargeDirection;
    int ChargeCooldown = 3;
    int ChargeDelay = 0;  // checks left before the next charge may be armed

    static void Describe(PartType<Brain>& type);
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

    // Actions still to be dreamt away. An attack wakes the monster.
    int Mesmerized() const { return Mesmerized_; }
    void SetMesmerized(int actions);

    bool IsAfraid() const { return Fleeing > 0 || Scary > 0; }

    // Arms a charge when an enemy stands in a clear line, and says whether it did.
    bool CheckCharge();

    std::vector<Actor*> GetTargets() const;
    bool AdjacentToAny(const std::vector<Actor*>& actors) const;
    Actor* GetClosest(const std::vector<Actor*>& actors) const;

private:
    void TakeAction();
    void OnEndTurn();
    bool IsAimless(const std::vector<Actor*>& targets) const;
    bool WantsToFlee() const;
    void ShowMood(bool fleeing);
    void Step(std::string_view direction);
    void Wander();
    void FollowScript();
    void StepAway();
    void Chase(const std::vector<Actor*>& targets);
    void TrotAhead();
    bool IsBesideHero() const;
    void LightFuse();
    void Explode();

    // In Charge.cpp.
    std::vector<std::string> ChargeLines() const;
    bool SeesEnemyAlong(std::string_view direction) const;
    void ArmCharge(const std::string& direction);
    void RunCharge();

    int Mesmerized_ = 0;
};

}  // namespace QuillonAdventures
