#pragma once

#include <string>

#include "core/IPart.h"
#include "core/PartRegistry.h"

namespace QuillonAdventures {

class TownCell;

// A villager's life: ambling about near its building, and now and then having a thought that the player can tap.
class TownBrain : public IPart {
public:
    float WalkSpeed = 32;
    std::string Behavior = "Default";
    TownCell* DestinationCell = nullptr;
    float WaitTime = 0;
    float NextThought = 0;
    bool bWalking = false;

    static void Describe(PartType<TownBrain>& type) {
        type.Field("WalkSpeed", &TownBrain::WalkSpeed, {1, LargestDataNumber}).Field("Behavior", &TownBrain::Behavior);
    }

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

    void ShowThoughtBubble();
    void CloseThoughtBubble();
    void CloseQuestBubble();
    void CloseWaitBubble();

private:
    void Think();
    void Amble();
    TownCell* ChooseStep(const TownCell& here) const;
    void WalkOn();
};

}  // namespace QuillonAdventures
