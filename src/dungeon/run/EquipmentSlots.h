#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QuillonAdventures {

// One of the three places where the hero wears something.
struct EquipmentSlot {
    std::string_view Name;
    std::string_view Tag;        // on an item of this slot, names the mod that it gives the hero
    std::string_view ModFamily;  // is part of the name of every such mod
    std::string& Worn;           // the item's id, or empty
};

std::array<EquipmentSlot, 3> EquipmentSlots();

}  // namespace QuillonAdventures
