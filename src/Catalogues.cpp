#include "Catalogues.h"

#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "frontend/AchivementManager.h"
#include "heroes/ClassManager.h"
#include "story/DialogFactory.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestFactory.h"
#include "town/villagers/VillagerChatManager.h"

namespace QuillonAdventures {
namespace {

struct DataFile {
    const char* Name;
    bool Xml;
    // Reads its entries as the game does, from the text; anything wrong is logged as an error.
    void (*ReadEntries)(std::string_view text);
};

void ReadNothing(std::string_view) {}

constexpr DataFile DataFiles[] = {
    {"Blueprints", true, [](std::string_view) { ActorFactory::LoadBlueprints(true, false, false); }},
    {"Dungeons", true,
     [](std::string_view text) {
         DungeonFactory::Table dungeons;
         DungeonFactory::LoadDungeons(text, dungeons);
     }},
    {"Encounters", true, EncounterManager::Load},
    {"Classes", true, [](std::string_view text) { ClassManager::Load(std::string(text)); }},
    {"Buildings", true, [](std::string_view) { BuildingManager::Init(); }},
    {"Quests", true, [](std::string_view) { QuestFactory::LoadBlueprints(false, false, false); }},
    {"Dialogs", true, [](std::string_view text) { DialogFactory::LoadDialogs(text); }},
    {"VillagerChat", true, [](std::string_view) { VillagerChatManager::Init(); }},
    {"Achivements", true, [](std::string_view) { AchivementManager::Init(); }},
    {"Credits", false, ReadNothing}};

// The first error that reading the entries logs, with the rest held back: they follow from it, as a child's from
// its missing parent.
void ThrowFirstError(const DataFile& file, std::string_view text) {
    std::vector<std::string> errors, warnings;
    {
        const Log::Recorder log;
        engine::Guarded("", [&] { file.ReadEntries(text); });
        errors = log.Errors;
        warnings = log.Warnings;
    }
    if (!errors.empty()) throw engine::Error("{}", errors.front());
    for (const std::string& warning : warnings) Log::Warning("{}", warning);
}

}  // namespace

void LoadCatalogues() {
    for (const auto load :
         {ActorFactory::LoadBlueprints, DungeonFactory::LoadBlueprints, QuestFactory::LoadBlueprints,
          DialogFactory::LoadBlueprints, ClassManager::Init, BuildingManager::Init, EncounterManager::Init}) {
        engine::Guarded("", load);
    }
}

void CheckDataFiles() {
    for (const DataFile& file : DataFiles) {
        const std::string resource = fmt::format("Data/{}", file.Name);
        const std::optional<std::string> text = engine::Resources::LoadText(resource);
        if (!text || text->empty()) {
            throw engine::Error("Could not load {}.{}... ({} is missing or cannot be read)", file.Name,
                                file.Xml ? "xml" : "txt", resource);
        }
        if (file.Xml) engine::XmlDocument::Parse(*text, resource);
        ThrowFirstError(file, *text);
    }
}

}  // namespace QuillonAdventures
