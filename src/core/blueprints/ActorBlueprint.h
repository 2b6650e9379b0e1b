#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

using TextTable = OrderedMap<std::string>;

// A blueprint's entry for one part: its class name and its settings as text.
struct GamePartBlueprint {
    std::string Name;
    TextTable Parameters;

    std::string ToString() const;
};

// Something that a blueprint lists as carried.
struct InventoryObject {
    std::string Blueprint;
    std::string Number = "1";  // dice
    int Chance = 100;
    bool BoostModChance = false;
    bool NoEquip = false;
    bool NoSell = false;
    bool NotReal = false;

    std::string ToString() const { return Blueprint + " x" + Number; }
};

// The recipe for one kind of actor or item, with everything it inherits already copied in.
class ActorBlueprint {
public:
    std::string Name;
    std::string Inherits;
    OrderedMap<GamePartBlueprint> Parts;
    OrderedMap<GamePartBlueprint> Builders;  // not inherited
    OrderedMap<TextTable> Properties;        // each record holds all of its element's attributes
    TextTable Props;                         // properties that each actor made from it starts with
    TextTable Tags;
    TextTable NoinheritTags;
    std::vector<InventoryObject> Inventory;

    bool HasTag(std::string_view name) const;
    bool HasNoinheritTag(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    std::string GetTag(std::string_view name, std::string_view fallback = "") const;

    // An absent or empty tag gives the fallback; one that is not a number throws.
    int GetIntTag(std::string_view name, int fallback = 0) const;
    float GetFloatTag(std::string_view name, float fallback = 0) const;

    // A part's setting as written, for use before any actor is made.
    std::string GetPartParameter(std::string_view part, std::string_view name, std::string_view fallback = "") const;
};

}  // namespace QuillonAdventures
