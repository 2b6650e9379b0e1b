#include "heroes/mods/EquipmentMod.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"

namespace QuillonAdventures {

void EquipmentMod::Register(Actor& owner) {
    for (const std::string_view id : Events_) owner.RegisterPartEvent(*this, id);
}

bool EquipmentMod::FireEvent(ActorEvent& event) {
    if (std::ranges::find(Events_, event.ID) == Events_.end() || !Rules::Chance(Chance_)) return true;
    React(event);
    return !Avert();
}

}  // namespace QuillonAdventures
