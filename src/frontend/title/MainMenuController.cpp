/*
 * Runs the title scene: starts the game's services, builds the menu and credits views, and then
 * passes frames, gestures and key presses on to the view manager. Awake does the setting up in a
 * fixed order and ends with a dialog if the game is already running or an older game could not be
 * imported. While loading is flagged, OnOverlay covers the screen with a picture and an animated
 * label. Close ends the gesture listening that Awake began.
 */
#include "frontend/title/MainMenuController.h"

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/Files.h"
#include "frontend/AchivementManager.h"
#include "frontend/Platform.h"
#include "frontend/title/CreditsView.h"
#include "frontend/title/MainMenuView.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

void MainMenuController::SetUpScene() { engine::Object::Create("MainMenuController").Add<MainMenuController>(); }

void MainMenuController::Awake() {
    // A copy of the game that finds another running on its save folder writes nothing there, and only says so.
    const bool alreadyRunning = engine::Files::SaveFolderTaken();
    std::string refusedImport;
    // A failed import must not keep the menu from opening. The reason is kept in a string because
    // there is no view to show it in until the end of Awake.
    try {
        // Skipped when another copy holds the save folder, so refusedImport stays empty then and
        // at most one of the two dialogs below applies.
        if (!alreadyRunning) Rules::CheckGameImport(false);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
        refusedImport = error.what();
    }
    Controller = this;

    SteamManager::Init();
    InputManager::Init();
    AchivementManager::Init();
    ActorFactory::LoadBlueprints();
    SpriteManager::Release();
    SpriterAnimationManager::Init();
    IAPManager::Init();
    SoundManager::Init();

    Views = Make<ViewManager>("MainMenu");
    Views->Init();
    Views->Add<MainMenuView>("MainMenu", 1);
    Views->Add<CreditsView>("Credits", 2);
    // Listening starts only after Views is built, because the gesture handlers below use it
    // without a check.
    engine::Gestures::Listen(*this);
    Views->SetView("MainMenu");
    if (alreadyRunning) {
        Views->ShowDialog(
            "The game is already running, and keeps its saves in the same folder. This copy closes, so "
            "that the two cannot write over each other's saves: play on in the one that is open.",
            "Already Running", SteamManager::Quit);
    } else if (!refusedImport.empty()) {
        // The error's own text opens the sentence, so it should read well without a final full
        // stop.
        Views->ShowDialog(refusedImport + ". It stays in the settings, and is offered again at the next start.",
                          "Older Game Not Brought In");
    }
}

void MainMenuController::Close() { engine::Gestures::Unlisten(*this); }

void MainMenuController::Update() {
    using namespace engine::Input;
    Views->Update();
    SoundManager::Update();
    // The left button counts when pressed, the right and middle ones when released. Such a frame
    // is not passed on as a key press, so a click does not also act as "any key".
    const bool clicked = MouseDown(LeftButton) || MouseUp(RightButton) || MouseUp(MiddleButton);
    if (InputManager::anyKeyDown() && !clicked) Views->AnyKeyDown();
}

void MainMenuController::LateUpdate() { Views->LateUpdate(); }

void MainMenuController::OnOverlay() {
    constexpr float SecondsPerDot = 0.5f;
    constexpr float Margin = 24;
    if (!bLoading) return;
    // Time adds up only while loading is shown, since the method has already returned otherwise.
    loadingTime_ += engine::Time::Delta();
    // Runs through 0, 1, 2 and 3 dots, half a second each, and starts again after two seconds. At
    // 1.2 seconds, 1.2 / 0.5 is cut to 2, so two dots show.
    const int dots = static_cast<int>(loadingTime_ / SecondsPerDot) % 4;
    const Vector2 screen = engine::Screen::Size();
    engine::Overlay::Picture(Rect::Between({}, screen),
                             engine::Texture::Load("Animations/loading screen/curtains_drawn"));
    // The label's box is the screen less 24 on each side, which keeps the text in the bottom left
    // corner off the edge.
    engine::Overlay::Label(Rect::Between(Vector2(Margin), screen - Margin), "Loading" + std::string(dots, '.'),
                           {.Face = &engine::Font::Load("Fonts/FontPrefab_Titan32"),
                            .Placement = engine::Anchor::BottomLeft,
                            .Outlined = true});
}

void MainMenuController::OnGestureTap(Vector2 position) { Views->OnTap(position); }

void MainMenuController::OnGestureFingerDown(int finger, Vector2 position) { Views->OnFingerDown(finger, position); }

void MainMenuController::OnGestureDragBegin(Vector2 position, Vector2) { Views->OnDragBegin(position); }

void MainMenuController::OnGestureDragMove(Vector2 position, Vector2 delta) { Views->OnDragMove(position, delta); }

void MainMenuController::OnGestureDragEnd(Vector2 position) { Views->OnDragEnd(position); }

// A pinch is treated as a turn of the wheel and goes directly to the current view; on the credits
// page it scrolls the column. The positions of the fingers are not used.
void MainMenuController::OnGesturePinchMove(Vector2, Vector2, float delta) { Views->CurrentView->OnWheel(delta); }

}  // namespace QuillonAdventures
