#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/AimedAbilities.h"
#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Fights from afar, and lets yetis and replicas take the blows.
class ClassWizard : public BaseAdventuringClass {
public:
    std::string GetName() const override { return "Wizard"; }

protected:
    std::vector<BaseAdventuringAbility*> CreateClassAbilities() const override;
};

// Fires at the nearest enemy, and sometimes at the next one too. It needs no aiming.
class ClassWizardMagicMissile : public BaseActivatedAbility {
public:
    ClassWizardMagicMissile();

    // Only reported: how many missiles fly is rolled at each cast.
    int GetNumber() const { return std::clamp(Level, 1, 5); }

protected:
    bool OnActivated() override;

private:
    bool RollSecondMissile(const Actor& nearest) const;
    void Launch(const std::vector<Actor*>& targets);
    void Impact(Actor& target);
};

// Jumps to any free cell. From level 2 it leaves a decoy and does not use the turn.
class ClassWizardTeleport : public BaseCellTargetAbility {
public:
    ClassWizardTeleport();

    void OnSelected() override;
    bool BeforeWait() override;

private:
    void Jump(Cell& destination);
};

// Calls one yeti for each level, in place of those called before.
class ClassWizardSummonYeti : public BaseActivatedAbility {
public:
    ClassWizardSummonYeti();

protected:
    bool OnActivated() override;

private:
    void DismissYetis();
    void SummonOn(Cell& cell);

    std::vector<Actor*> yetis_;
};

// A broad blast through walls and friends alike. A freezing weapon turns it to frost.
class ClassWizardFireball : public BaseActivatedDirectionalAbility {
public:
    ClassWizardFireball();

    bool OnBeforeMove(const std::string& direction) override;

private:
    void Scorch(Actor& victim, bool frost);
};

}  // namespace QuillonAdventures
