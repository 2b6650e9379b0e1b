/*
 * Keeps the villagers' sayings in one catalogue that lasts as long as the program. The first call
 * to VillagerChat or GetSaying reads it through Init, and a later Init or Load replaces its
 * contents.
 */
#include "town/villagers/VillagerChatManager.h"

#include <optional>

#include "core/Rules.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"

namespace QuillonAdventures {

namespace {

OrderedMap<VillagerChatEntry> ReadVillagerChat(std::string_view xml) {
    OrderedMap<VillagerChatEntry> entries;
    const auto file = engine::XmlDocument::Parse(xml, "Data/VillagerChat");
    for (const engine::XmlNode villager : file.Root().Children("villager")) {
        const std::string id = villager.Required("ID");
        // A repeated ID is reported as an error in the data rather than merged with the first
        // entry.
        if (entries.Contains(id)) villager.Fail("there is already a villager with this ID");
        VillagerChatEntry& entry = entries.Add(id, {id, {}});
        for (const engine::XmlNode saying : villager.Children("saying")) entry.Sayings.push_back({saying.Text()});
    }
    return entries;
}

// No value means not read yet; an empty map means that reading was tried and gave nothing.
std::optional<OrderedMap<VillagerChatEntry>>& Catalogue() {
    static std::optional<OrderedMap<VillagerChatEntry>> entries;
    return entries;
}

}  // namespace

void VillagerChatManager::Init() {
    const auto xml = engine::Resources::LoadText("Data/VillagerChat");
    if (!xml) {
        // An empty catalogue still counts as read, so VillagerChat can dereference it and does not
        // try the file again on each call.
        Catalogue().emplace();
        return Log::Error("Could not load VillagerChat.xml...");
    }
    Load(*xml);
}

void VillagerChatManager::Load(std::string_view xml) {
    // Emptied first, so that if parsing throws, the old sayings are gone and the catalogue still
    // holds a value.
    Catalogue().emplace();
    Catalogue() = ReadVillagerChat(xml);
}

const OrderedMap<VillagerChatEntry>& VillagerChatManager::VillagerChat() {
    if (!Catalogue()) Init();
    return *Catalogue();
}

VillagerChatSaying VillagerChatManager::GetSaying(std::string_view blueprint) {
    const VillagerChatEntry* entry = VillagerChat().Find(blueprint);
    // An unknown blueprint and an entry with no sayings both get the default line.
    return entry && !entry->Sayings.empty() ? Rules::Pick(entry->Sayings) : VillagerChatSaying{};
}

}  // namespace QuillonAdventures
