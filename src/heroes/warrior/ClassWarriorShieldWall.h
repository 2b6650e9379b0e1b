#pragma once

#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Raises a shield that ignores all damage for a few turns and, at higher levels, returns some of it.
class ClassWarriorShieldWall : public BaseActivatedAbility {
public:
    ClassWarriorShieldWall();

    static int GetDuration(int /*level*/) { return 3; }
    static void Shield(int level);

    int GetStaminaCost() const override;

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
