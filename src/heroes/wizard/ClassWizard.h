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

    // Teleports made within one selection; the selection ends with every jump, so it is 0 between uses.
    int bTeleportAgain = 0;

    int GetStaminaCost() const override { return bTeleportAgain < 1 ? 1 : 0; }
    void OnSelected() override;
    void OnDeselected() override;
    void BeginTurn() override { bTeleportAgain = 0; }
    bool BeforeWait() override;

private:
    void Jump(Cell& destination);
};

// Calls one yeti for each level, in place of those called before.
class ClassWizardSummonYeti : public BaseActivatedAbility {
public:
    ClassWizardSummonYeti();

    // Those of the last summoning, the dead among them too. The map owns them.
    std::vector<Actor*> Yetis;

protected:
    bool OnActivated() override;

private:
    void DismissYetis();
    void SummonOn(Cell& cell);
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
