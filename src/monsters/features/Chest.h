#pragma once

#include <string>

#include "core/IPart.h"

namespace QuillonAdventures {

// What a chest holds. The hero's movement opens it.
class Chest : public IPart {
public:
    int Amount = 1;  // drops of loot
    bool Opened = false;
    std::string Type = "Normal";  // "TutorialChest", "Accessories", "Boss", or the kind of loot to drop

    static void Describe(PartType<Chest>& type);
};

}  // namespace QuillonAdventures
