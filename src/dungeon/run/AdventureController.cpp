/*
 * Gives other code its way to the running dungeon, and draws what stands over the scene while it
 * loads. The static lookups find the hero, the map, the difficulty and the blueprint; a missing
 * hero or map gives null, but an unknown dungeon throws. OnOverlay shows the curtains until
 * bStarted is set, and LateUpdate puts the level title away.
 */
#include "dungeon/run/AdventureController.h"

#include "core/GameController.h"
#include "core/Rules.h"
#include "dungeon/map/DungeonFactory.h"
#include "engine/base/Time.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

AdventureController* AdventureController::Controller() { return Controller_; }

// The hero is kept by the GameController, so this does not depend on Controller().
Actor* AdventureController::Player() {
    const GameController* game = GameController::CurrentController();
    return game ? game->Player : nullptr;
}

Map* AdventureController::CurrentMap_() { return Controller() ? Controller()->CurrentMap : nullptr; }

AdventureController::DungeonDifficulty AdventureController::CurrentDifficulty() {
    const std::string difficulty = Rules::GetDifficulty();
    if (difficulty == "Savage") return DungeonDifficulty::Savage;
    // Whatever is neither "Savage" nor "Hard", an empty setting included, counts as Easy.
    return difficulty == "Hard" ? DungeonDifficulty::Hard : DungeonDifficulty::Easy;
}

const DungeonBlueprint& AdventureController::CurrentDungeonBlueprint() {
    if (const DungeonBlueprint* dungeon = DungeonFactory::Find(CurrentDungeon_)) return *dungeon;
    throw engine::Error("Unknown dungeon {}", CurrentDungeon_);
}

void AdventureController::ForgetOriginalKit() {
    // Set to nullopt and not to "": RememberOriginalKit fills only what holds no value, and would
    // take an empty string for a slot remembered as empty.
    OriginalWeapon = OriginalArmor = OriginalAccessory = OriginalConsumable = std::nullopt;
}

// Needs the views, which CreateViews makes during Setup.
ViewDungeon& AdventureController::DungeonView() const { return *Views->GetView<ViewDungeon>(); }

void AdventureController::SetCameraClear(int r, int g, int b) {
    // Takes channels from 0 to 255: 51 becomes 0.2. The background is fully opaque.
    MapCamera().Background = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

Vector3 AdventureController::GetOnePix(const engine::Camera& camera) {
    // Subtracting two converted points cancels the camera's position and leaves the step between
    // them.
    return camera.ScreenToWorld({1, 1}) - camera.ScreenToWorld({0, 0});
}

void AdventureController::LateUpdate() {
    // Setup makes the views some frames after Start, and until then there is nothing to update.
    if (!Views) return;
    Views->LateUpdate();
    // The title belongs to the dungeon screen, and goes as that screen's leaving takes it. A chat or dialog opened over
    // the screen, or while the level was still loading behind the blank one, takes it too.
    if (LevelText && !Views->IsCurrent("Dungeon") && !Views->IsCurrent("Blank")) LevelText.SetActive(false);
}

// The drawn curtains, while no level is running.
void AdventureController::OnOverlay() {
    if (bStarted) return;
    constexpr float SecondsPerDot = 0.5f, Margin = 32;
    LoadingTime_ += engine::Time::Delta();
    // Goes round from no dots to three: 1.2 seconds give 2, and at 2 seconds the fourth step wraps
    // to 0.
    const int dots = static_cast<int>(LoadingTime_ / SecondsPerDot) % 4;

    const Vector2 screen = engine::Screen::Size();
    engine::Overlay::Picture({0, 0, screen.x, screen.y},
                             engine::Texture::Load("Animations/loading screen/curtains_drawn"));
    engine::Overlay::Label({Margin, Margin, screen.x - 2 * Margin, screen.y - 2 * Margin},
                           "Loading" + std::string(dots, '.'),
                           {.Face = &engine::Font::Load("Fonts/FontPrefab_Titan32"),
                            .Placement = engine::Anchor::BottomLeft,
                            .Outlined = true});
}

}  // namespace QuillonAdventures
