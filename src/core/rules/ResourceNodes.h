#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures::Rules {

// Something to gather that appears in the town at a given time.
struct ResourceNodeEntry {
    bool Primary = false;
    std::string ID;
    std::int64_t SpawnTime = 0;  // wall-clock ticks
    std::string Type;

    std::string ToString() const;
};

std::vector<ResourceNodeEntry> GetResourceNodes();
void AddResourceNode(std::string_view type, bool bPrimary, std::int64_t spawnTime);
void RemoveResourceNode(std::string_view id);
std::string GetNextResourceID();

// A debugging aid: makes the next node due now.
void AdvanceSoonestNode();

// Read "RNodes" into the list again, and write the list to it. Every change above writes it already; writing a list
// that was never read is refused, since it would wipe the saved nodes.
void LoadResourceNodes();
void SaveResourceNodes();

}  // namespace QuillonAdventures::Rules
