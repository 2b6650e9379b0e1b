#include "Catalogues.h"

#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/EncounterManager.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "heroes/ClassManager.h"
#include "story/DialogFactory.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestFactory.h"

namespace QuillonAdventures {
namespace {

struct DataFile {
    const char* Name;
    bool Xml;
};

constexpr DataFile DataFiles[] = {
    {"Blueprints", true}, {"Dungeons", true}, {"Encounters", true},   {"Classes", true},     {"Buildings", true},
    {"Quests", true},     {"Dialogs", true},  {"VillagerChat", true}, {"Achivements", true}, {"Credits", false}};

}  // namespace

void LoadCatalogues() {
    for (const auto load :
         {ActorFactory::LoadBlueprints, DungeonFactory::LoadBlueprints, QuestFactory::LoadBlueprints,
          DialogFactory::LoadBlueprints, ClassManager::Init, BuildingManager::Init, EncounterManager::Init}) {
        engine::Guarded("", load);
    }
}

void CheckDataFiles() {
    for (const auto [name, xml] : DataFiles) {
        const std::string resource = fmt::format("Data/{}", name);
        const std::optional<std::string> text = engine::Resources::LoadText(resource);
        if (!text || text->empty()) {
            throw engine::Error("Could not load {}.{}... ({} is missing or cannot be read)", name, xml ? "xml" : "txt",
                                resource);
        }
        if (xml) engine::XmlDocument::Parse(*text, resource);
    }
}

}  // namespace QuillonAdventures
