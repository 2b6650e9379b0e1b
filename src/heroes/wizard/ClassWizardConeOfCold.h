#pragma once

#include "heroes/abilities/BaseActivatedAbility.h"

namespace QuillonAdventures {

// Frost Ring: freezes and strikes everything around the hero. No roster lists it, but an armour casts it.
class ClassWizardConeOfCold : public BaseActivatedAbility {
public:
    ClassWizardConeOfCold();

    // Without an ability the ring deals the class's damage.
    static void FrostRing(BaseAdventuringAbility* ability);

protected:
    bool OnActivated() override;
};

}  // namespace QuillonAdventures
