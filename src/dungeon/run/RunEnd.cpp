/*
 * Brings a run to its end and tears its state down. PlayDeath and WaitAtDoor count a timer down
 * over repeated calls, then show the results, or in the tutorial close straight away. Close draws
 * the curtains and leaves the rest to FinishClosing, which Abandon calls directly. FinishClosing
 * logs the run, releases the map and pictures, and loads the next scene last.
 */
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/DungeonInput.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "frontend/Platform.h"
#include "presentation/ParticleManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/fog/FogManager.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

constexpr float DeathTimeScale = 0.25f;

void RestoreTimeAndColor() {
    engine::Time::SetScale(1);
    AdventureController::MapCamera().Grayscale = 0;
}

const char* OutcomeName(DungeonFinishState outcome) {
    if (outcome == DungeonFinishState::Won) return "Won";
    return outcome == DungeonFinishState::Fled ? "Fled" : "Lost";
}

}  // namespace

// The world slows and drains to gray; then come the results.
void AdventureController::PlayDeath() {
    // Once closing has begun, going on would slow time again after Close had restored it.
    if (bClosed_) return;
    DyingTimer_ -= engine::Time::Delta();
    if (DyingTimer_ > 0) {
        engine::Time::SetScale(DeathTimeScale);
        // Gray deepens as the timer runs out: with a quarter of DeathSeconds left it is 0.75.
        MapCamera().Grayscale = engine::Clamp01(1 - DyingTimer_ / DeathSeconds);
        ParticleManager::Update();
        DungeonView()["Health"].Update();
        return;
    }
    RestoreTimeAndColor();
    if (CurrentDungeon_ == TutorialDungeon) return Close("Main Menu");
    // Set before the results are shown; FinishClosing also reads it back to log the outcome.
    Views->GetView<DungeonCompleteView>()->bWon = DungeonFinishState::Lost;
    ShowResults();
}

void AdventureController::WaitAtDoor() {
    if (!IsShowing("Blank")) Views->SetView("Blank");
    UsingDoorTimer_ -= engine::Time::Delta();
    if (UsingDoorTimer_ > 0) return;
    bUsingDoor = false;
    if (CurrentDungeon_ == TutorialDungeon) return Close("Town");
    ShowResults();
}

// Gold that is still in the air is on the results, so it has to be in the purse too.
void AdventureController::ShowResults() {
    Views->SetView("DungeonComplete");
    ParticleManager::CollectAll();
}

void AdventureController::Close(const std::string& nextScene) {
    // Only the first call counts, so a second one cannot change the scene or start the teardown
    // twice.
    if (std::exchange(bClosed_, true)) return;
    RestoreTimeAndColor();
    ViewEffects::CloseCurtains([this, nextScene] { FinishClosing(nextScene); });
}

// For a run that cannot go on. The loading screen is up, so there are no curtains to close.
void AdventureController::Abandon(const std::string& reason) {
    Log::Error("{}", reason);
    // Close is bypassed here, so the flag is set by hand; a later Close then returns at once.
    bClosed_ = true;
    FinishClosing(CurrentDungeon_ == TutorialDungeon ? "Main Menu" : "Town");
}

void AdventureController::FinishClosing(const std::string& nextScene) {
    bStarted = bUsingDoor = false;
    ParticleManager::CollectAll();
    // Closing into another "Adventure" keeps the original kit for it.
    if (nextScene != "Adventure") ForgetOriginalKit();
    // Without views there is no outcome to read, so nothing is logged and the input is left alone.
    if (Views) {
        LogRunEvent(OutcomeName(Views->GetView<DungeonCompleteView>()->bWon));
        MetricsManager::LogEvent("Dungeon:" + CurrentDungeon_ + ":Gold", TotalGoldCollected);
        MetricsManager::LogEvent("Dungeon:" + CurrentDungeon_ + ":Jewels", JewelsCollected);
        engine::Gestures::Unlisten(*Input_);
    }

    FogManager::ClearFogObjects();
    if (CurrentMap) CurrentMap->Destroy();
    CurrentMap = nullptr;
    ActionQueue.clear();
    SpriteManager::Release();
    ParticleManager::Release();
    Controller_ = nullptr;
    engine::Scene::Load(nextScene);
}

void AdventureController::LogRunEvent(std::string_view what) {
    MetricsManager::LogEvent(fmt::format(
        "Dungeon:{}:{}:{}:{},{},{},{}", CurrentDungeon_, what, PickClassView::SelectedClass, PickEquipmentView::Weapon,
        PickEquipmentView::Armor, PickEquipmentView::Accessory, PickEquipmentView::Consumable));
}

}  // namespace QuillonAdventures
