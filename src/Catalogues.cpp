#include "Catalogues.h"

#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/DungeonFactory.h"
#include "dungeon/run/EncounterManager.h"
#include "heroes/ClassManager.h"
#include "story/DialogFactory.h"
#include "town/buildings/BuildingManager.h"
#include "town/quests/QuestFactory.h"

namespace QuillonAdventures {

void LoadCatalogues() {
    for (const auto load :
         {ActorFactory::LoadBlueprints, DungeonFactory::LoadBlueprints, QuestFactory::LoadBlueprints,
          DialogFactory::LoadBlueprints, ClassManager::Init, BuildingManager::Init, EncounterManager::Init}) {
        engine::Guarded("", load);
    }
}

}  // namespace QuillonAdventures
