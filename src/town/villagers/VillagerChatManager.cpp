#include "town/villagers/VillagerChatManager.h"

#include <optional>

#include "core/Rules.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

namespace {

OrderedMap<VillagerChatEntry> ReadVillagerChat() {
    OrderedMap<VillagerChatEntry> entries;
    const auto file = engine::XmlDocument::Load("Data/VillagerChat");
    if (!file) {
        Log::Error("Could not load VillagerChat.xml...");
        return entries;
    }
    for (const engine::XmlNode villager : file->Root().Children("villager")) {
        const std::string id = villager.Required("ID");
        if (entries.Contains(id)) villager.Fail("there is already a villager with this ID");
        VillagerChatEntry& entry = entries.Add(id, {id, {}});
        for (const engine::XmlNode saying : villager.Children("saying")) entry.Sayings.push_back({saying.Text()});
    }
    return entries;
}

std::optional<OrderedMap<VillagerChatEntry>>& Catalogue() {
    static std::optional<OrderedMap<VillagerChatEntry>> entries;
    return entries;
}

}  // namespace

void VillagerChatManager::Init() { Catalogue() = ReadVillagerChat(); }

const OrderedMap<VillagerChatEntry>& VillagerChatManager::VillagerChat() {
    if (!Catalogue()) Init();
    return *Catalogue();
}

VillagerChatSaying VillagerChatManager::GetSaying(std::string_view blueprint) {
    const VillagerChatEntry* entry = VillagerChat().Find(blueprint);
    return entry && !entry->Sayings.empty() ? Rules::Pick(entry->Sayings) : VillagerChatSaying{};
}

}  // namespace QuillonAdventures
