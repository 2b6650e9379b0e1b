/*
 * Keeps the town's resource nodes in a SavedList under "RNodes" and hands out their ids from the
 * saved counter "_RID". Callers get copies of the nodes. Each change edits the list through
 * Entries, which reads it first if another game has become current, and then saves it whole.
 */
#include "core/rules/ResourceNodes.h"

#include "core/Ticks.h"
#include "core/rules/SavedList.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr int LastNodeId = 100000;

// "5-1000-Gold-Y" gives ID "5", spawn time 1000, type "Gold" and Primary set; a fourth field other
// than "Y" leaves Primary unset. An ID or type must hold no '-' or ',', which would shift the
// fields or split the entry.
std::optional<ResourceNodeEntry> ReadNode(const std::vector<std::string>& fields) {
    const std::optional<std::int64_t> spawnTime = fields.size() >= 4 ? Ticks::TryParse(fields[1]) : std::nullopt;
    if (!spawnTime) return std::nullopt;
    return ResourceNodeEntry{.Primary = fields[3] == "Y", .ID = fields[0], .SpawnTime = *spawnTime, .Type = fields[2]};
}

std::string WriteNode(const ResourceNodeEntry& node) {
    return fmt::format("{}-{}-{}-{}", node.ID, node.SpawnTime, node.Type, node.Primary ? "Y" : "N");
}

SavedList<ResourceNodeEntry> Nodes("RNodes", '-', ReadNode, WriteNode);

}  // namespace

std::string ResourceNodeEntry::ToString() const {
    return fmt::format("{} {} {} {}", Type, ID, Primary ? "True" : "False", SpawnTime);
}

std::vector<ResourceNodeEntry> GetResourceNodes() { return Nodes.Entries(); }

void AddResourceNode(std::string_view type, bool bPrimary, std::int64_t spawnTime) {
    // The values follow the order of the struct's fields.
    Nodes.Entries().push_back({bPrimary, GetNextResourceID(), spawnTime, std::string(type)});
    SaveResourceNodes();
}

void RemoveResourceNode(std::string_view id) {
    std::vector<ResourceNodeEntry>& nodes = Nodes.Entries();
    const auto node = std::ranges::find(nodes, id, &ResourceNodeEntry::ID);
    if (node != nodes.end()) nodes.erase(node);
    SaveResourceNodes();
}

std::string GetNextResourceID() {
    const int saved = GetGamestateInt("_RID");
    // 100000 is still handed out and leaves 100001 saved, which is out of range, so the next id is
    // 0.
    const int id = saved < 0 || saved > LastNodeId ? 0 : saved;
    SetGamestateInt("_RID", id + 1);
    return std::to_string(id);
}

void AdvanceSoonestNode() {
    const std::int64_t now = Ticks::Now();
    ResourceNodeEntry* soonest = nullptr;
    for (ResourceNodeEntry& node : Nodes.Entries()) {
        if (!soonest || (node.SpawnTime > now && node.SpawnTime < soonest->SpawnTime)) soonest = &node;
    }
    if (!soonest) return;
    soonest->SpawnTime = now;
    SaveResourceNodes();
}

void LoadResourceNodes() { Nodes.Load(); }

void SaveResourceNodes() {
    // Save would otherwise read the list through Entries and write it straight back, without the
    // entries that ReadNode refuses.
    if (!Nodes.IsLoaded()) {
        Log::Warning("Tried to save null resourcenodes.");
        return;
    }
    Nodes.Save();
}

}  // namespace QuillonAdventures::Rules
