#include "town/villagers/VillagerChatManager.h"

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

}  // namespace

const OrderedMap<VillagerChatEntry>& VillagerChatManager::VillagerChat() {
    static const OrderedMap<VillagerChatEntry> entries = ReadVillagerChat();
    return entries;
}

VillagerChatSaying VillagerChatManager::GetSaying(std::string_view blueprint) {
    const VillagerChatEntry* entry = VillagerChat().Find(blueprint);
    return entry && !entry->Sayings.empty() ? Rules::Pick(entry->Sayings) : VillagerChatSaying{};
}

}  // namespace QuillonAdventures
