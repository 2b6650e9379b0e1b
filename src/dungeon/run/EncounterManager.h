#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

// An entry of an encounter table: one blueprint, the roll of another table, or a group of entries.
struct EncounterItem {
    enum class Kind { Object, Table, Group };

    Kind Type = Kind::Object;
    std::string Name;       // for a table entry, the encounter that it rolls
    std::string Blueprint;  // of an object entry
    std::string Style;      // of a group: "pickone" or "pickeach"
    std::string Number;     // dice
    std::string Chance;     // percentages, each a try of its own
    int Weight = 1;         // among the members of a "pickone" group
    std::vector<EncounterItem> Items;

    std::string ToString() const;
};

// A named table that rolls into a list of blueprint names: a level's monsters, a chest's contents.
struct EncounterInfo {
    std::string Name;
    std::vector<EncounterItem> Items;

    std::vector<std::string> Generate() const;
    // Appends every name that a roll can yield, unless the list has it already.
    void GetEachUniqueObject(std::vector<std::string>& names) const;
    std::vector<std::string> GetEachUniqueObjectRoot() const;
};

// A blueprint name that a roll yielded, with the table whose entry named it: the rolled one or one that it rolls.
struct EncounterRoll {
    std::string Blueprint;
    std::string Table;
};

// All encounter tables, read once from "Data/Encounters".
class EncounterManager {
public:
    static inline std::map<std::string, EncounterInfo, std::less<>> Encounters;

    static void Init();
    // Adds the tables of an XML text, replacing those of the same name.
    static void Load(std::string_view xml);

    static const EncounterInfo* Find(std::string_view name);
    // The first two throw for an unknown name. RollOneFrom logs an error and gives "" when the roll yields nothing.
    static std::vector<std::string> Generate(std::string_view name);
    static std::vector<EncounterRoll> GenerateWithTables(std::string_view name);
    static std::string RollOneFrom(std::string_view name);
};

}  // namespace QuillonAdventures
