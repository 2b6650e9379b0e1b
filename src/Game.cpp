#include "Game.h"

#include "Catalogues.h"
#include "core/rules/SaveSlots.h"
#include "core/rules/StoredSettings.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/storage/Xml.h"
#include "frontend/title/MainMenuController.h"
#include "presentation/AssetManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "town/TownController.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/views/ViewFadeToBlack.h"
#include "ui/store/ShopView.h"
#include "ui/store/StorageView.h"
#include "ui/town/PickClassAbilityView.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"
#include "ui/town/TownView.h"

namespace QuillonAdventures {
namespace {

// Read before the title, and looked up in while the window opens.
std::shared_ptr<const DataFilesRead> dataRead;

}  // namespace

void KnowTheGamesFiles() { engine::XmlNode::SetNamingAttributes({"ID", "Name"}); }

// Each start is a new run of the game, as the driver of the tests starts it again and again in one process: what the
// screens were last left on is forgotten.
void OpenTitle() {
    ShopView::ForgetChoices();
    StorageView::ForgetChoices();
    PickClassView::SelectedClass = PickClassView::FirstClass;
    PickEquipmentView::ForgetChoices();
    PickClassAbilityView::SelectedClass = PickClassAbilityView::FirstClass;
    PickClassAbilityView::Level = PickClassAbilityView::FirstLevel;
    TownView::PointerMoved = false;
    ViewDungeon::bLookedAtAbility = false;
    ViewFadeToBlack::bSkipUnload = false;
    Combat::KilledThisDungeon = 0;
    Rules::currentGameSlot = 0;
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
