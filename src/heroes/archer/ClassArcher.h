#pragma once

#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"

namespace QuillonAdventures {

// Shoots from a distance, and rolls away when it closes.
class ClassArcher : public BaseAdventuringClass {
public:
    std::string GetName() const override { return "Archer"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Shoots a chosen creature and stays selected for the next shot. Elbow room makes a critical hit likelier.
class ClassArcherAbilityShootArrow : public BaseSingleTargetAbility {
public:
    ClassArcherAbilityShootArrow();

    void OnSelected() override;
    void BeginTurn() override { MoveOnFromFallenTarget(); }
    void AfterAttack(Actor& /*target*/, const std::string& /*direction*/) override { MoveOnFromFallenTarget(); }
    bool BeforeWait() override;

private:
    void MoveOnFromFallenTarget();
    bool RollCritical() const;
};

// Tumbles over creatures as far as the next wall, once for each level, without using the turn.
class ClassArcherAbilityRoll : public BaseActivatedDirectionalAbility {
public:
    ClassArcherAbilityRoll();

    // Taken off the Piercing Shot's cost. Nothing changes it yet.
    static inline int StaminaReduce = 0;
    int bRollAgain = 0;  // Rolls made since it was selected.

    int GetStaminaCost() const override { return bRollAgain < 1 ? 1 : 0; }
    void OnDeselected() override;
    bool OnBeforeMove(const std::string& direction) override;
};

// An arrow through everything on a line.
class ClassArcherAbilityPiercingShot : public BaseActivatedDirectionalAbility {
public:
    ClassArcherAbilityPiercingShot();

    Actor* Lover = nullptr;  // Charmed by Cupid's bow, for as long as it lives.

    int GetStaminaCost() const override { return 1 - ClassArcherAbilityRoll::StaminaReduce; }
    void OnSelected() override;
    bool OnBeforeMove(const std::string& direction) override;

private:
    void CharmOneOf(std::vector<Actor*>& pierced);
    void Wound(const std::vector<Actor*>& pierced, const std::string& direction);
};

// Lightning Arrow: winds towards a cell by way of as many creatures as it can.
class ClassArcherAbilityMagicArrow : public BaseCellTargetAbility {
public:
    ClassArcherAbilityMagicArrow();

    void OnSelected() override;
    bool BeforeWait() override;

private:
    void Loose();
    void FlyArrow(Cell& goal);
};

}  // namespace QuillonAdventures
