#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/IPart.h"

namespace QuillonAdventures {

// What a worn item does: a part on the hero, named by the item's "WeaponPart", "ArmorPart" or "AccessoryPart" tag.
// The class name must begin "Weaponmod", "Armormod" or "Accessorymod", which is how a slot finds the part to remove.
// A static GetText replaces the item's "Text" tag.
class EquipmentMod : public IPart {
public:
    static constexpr int Always = 100;

    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;

protected:
    // The mod acts on that many in a hundred of these events.
    explicit EquipmentMod(std::initializer_list<std::string_view> events, int chance = Always)
        : events_(events), chance_(chance) {}

    // A mod overrides one of the two. True from Avert stops the event: the attack misses, or the death is undone.
    virtual void React(ActorEvent& /*event*/) {}
    virtual bool Avert() { return false; }

private:
    std::vector<std::string_view> events_;
    int chance_;
};

}  // namespace QuillonAdventures
