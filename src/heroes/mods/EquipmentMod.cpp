/*
 * Signs a mod up for its events and rolls its chance before letting it act on one.
 */
#include "heroes/mods/EquipmentMod.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"

namespace QuillonAdventures {

void EquipmentMod::Register(Actor& owner) {
    for (const std::string_view id : events_) owner.RegisterPartEvent(*this, id);
}

bool EquipmentMod::FireEvent(ActorEvent& event) {
    if (std::ranges::find(events_, event.ID) == events_.end() || !Rules::Chance(chance_)) return true;
    React(event);
    // The result is turned round: an averted event must give false here, as true lets it go on.
    return !Avert();
}

}  // namespace QuillonAdventures
