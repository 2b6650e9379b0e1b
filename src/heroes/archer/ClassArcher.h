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

    int GetStaminaCost() const override { return rollsMade_ == 0 ? 1 : 0; }
    void OnDeselected() override;
    bool OnBeforeMove(const std::string& direction) override;

private:
    int rollsMade_ = 0;  // Since it was selected.
};

// An arrow through everything on a line.
class ClassArcherAbilityPiercingShot : public BaseActivatedDirectionalAbility {
public:
    ClassArcherAbilityPiercingShot();

    void OnSelected() override;
    bool OnBeforeMove(const std::string& direction) override;

private:
    void CharmOneOf(std::vector<Actor*>& pierced);
    void Wound(const std::vector<Actor*>& pierced, const std::string& direction);

    Actor* lover_ = nullptr;  // Charmed by Cupid's bow.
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
