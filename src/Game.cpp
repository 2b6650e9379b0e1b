#include "Game.h"

#include "Catalogues.h"
#include "core/rules/StoredSettings.h"
#include "dungeon/run/AdventureController.h"
#include "engine/storage/Xml.h"
#include "frontend/title/MainMenuController.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "town/TownController.h"

namespace QuillonAdventures {
namespace {

// Read before the title, and looked up in while the window opens.
std::shared_ptr<const DataFilesRead> dataRead;

}  // namespace

void KnowTheGamesFiles() { engine::XmlNode::SetNamingAttributes({"ID", "Name"}); }

void OpenTitle() {
    engine::Settings::Know(Rules::StoredSettings());
    KnowTheGamesFiles();
    // The data last, as it names what the others hold.
    AssetManager::CheckFontsAndAtlases();
    AssetManager::CheckMaterials();
    AssetManager::CheckTemplates();
    dataRead = ReadDataFiles();
    engine::Scene::Register("Main Menu", MainMenuController::SetUpScene);
    engine::Scene::Register("Adventure", [] { engine::Object::Create("Adventure").Add<AdventureController>(); });
    engine::Scene::Register("Town", TownController::CreateScene);
    engine::Scene::Load("Main Menu");
}

void CheckForPlay() {
    SpriterAnimationManager::CheckAnimations();
    if (const auto read = std::exchange(dataRead, nullptr)) CheckNamesInData(*read);
}

void StartGame() {
    OpenTitle();
    CheckForPlay();
}

}  // namespace QuillonAdventures
