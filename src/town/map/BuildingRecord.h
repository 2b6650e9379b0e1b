#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

// One building as it is saved: "10.26.Farm.12".
struct BuildingEntry {
    int x = 0;
    int y = 0;
    std::string Blueprint;
    std::string ID;

    static BuildingEntry Parse(std::string_view text);  // throws when it is damaged
    std::string ToString() const;
};

// The saved list of all that stands in the town, oldest first.
namespace BuildingRecord {

// False until a town has been laid out. An empty list is a town from which everything was deleted.
bool Exists();
std::vector<std::string> Read();
void Write(const std::vector<std::string>& entries);
void Add(const BuildingEntry& building);
void Remove(const BuildingEntry& building);

}  // namespace BuildingRecord

}  // namespace QuillonAdventures
