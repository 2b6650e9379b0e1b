/*
 * Builds the title screen and turns taps, keys and controller input into menu choices. The four
 * lines keep their commands "b1" to "b4"; SetState relabels them, and ChooseLine reads a command
 * by the current state_. Going back, picking a slot and picking a difficulty just switch the
 * state. A choice that leaves the title goes through CloseCurtainsThen, which sets closing_ so
 * that later commands are dropped, and runs its action once the curtains call back. That action is
 * ContinueGame or StartNewGame, and both end in LeaveTitleFor.
 */
#include "frontend/title/MainMenuView.h"

#include <array>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "engine/scene/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "frontend/Platform.h"
#include "frontend/title/MainMenuController.h"
#include "heroes/ClassManager.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "ui/framework/Controls.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {

namespace {

constexpr std::array<std::string_view, 4> MenuLineIDs{"b1", "b2", "b3", "b4"};
constexpr std::array<std::string_view, 3> Difficulties{"Easy", "Hard", "Savage"};
// The fourth line leads back in each state but Main, where it opens the credits.
constexpr int BackLine = 3;

constexpr Color TitleSky{0.17578125f, 0.296875f, 0.4609375f, 1};

// The phone's lines stand far apart, for a finger; the picture keeps its heroes and its monsters to either side of
// them, the farmer's pitchfork clear of "savage difficulty" and of the arrow that points at it.
struct TitleLayout {
    float LogoY, FirstLineY, LineStep, LineScale, SwitchScale;
};
constexpr TitleLayout TabletTitle{
    .LogoY = -222, .FirstLineY = -135, .LineStep = 45, .LineScale = 0.8f, .SwitchScale = 0.5f};
constexpr TitleLayout PhoneTitle{.LogoY = -45, .FirstLineY = 50, .LineStep = 120, .LineScale = 1, .SwitchScale = 1};

// An empty label makes SetState hide its line. That happens only to "continue"; an unused slot
// reads "<empty>" instead, so it stays visible and can be picked for a new game. Slots count from
// 0 in the code and from 1 on the screen.
std::array<std::string, 4> MenuLabels(MainMenuView::MenuState state) {
    using enum MainMenuView::MenuState;
    if (state == Main) return {Rules::AnySlotExists() ? "continue" : "", "new game", "quit", "credits"};
    if (state == PickDifficulty) return {"easy difficulty", "normal difficulty", "savage difficulty", "back"};
    const auto slot = [](int n) { return Rules::GameExists(n) ? fmt::format("slot {}", n + 1) : "<empty>"; };
    return {slot(0), slot(1), slot(2), "back"};
}

std::string_view MusicSwitchSprite() {
    return SoundManager::GlobalSoundMute ? "MainMenuAltas1,music_off" : "MainMenuAltas1,music_on";
}

void LeaveTitleFor(std::string_view scene) {
    MetricsManager::LogEvent("SessionStart");
    MainMenuController::Controller->Close();
    engine::Scene::Load(scene);
}

}  // namespace

void MainMenuView::CreateControls() {
    const bool phone = Rules::IsSmallFormFactor();
    const TitleLayout& layout = phone ? PhoneTitle : TabletTitle;
    engine::Camera::Main().Background = TitleSky;
    Log::Info("IsMobile = {}", Rules::IsMobile() ? "True" : "False");
    Log::Info("FormFactor = {}", phone ? "Small" : "Large");

    Add<ViewImage>("Background", "MainMenuAltas1,bg 1", TopCenter, Vector3(0, 0, 1000));
    Add<ViewImage>("Title", "MainMenuAltas1,title2", TopCenter, Vector3(0, layout.LogoY, 950), 0.74f)
        .SetNoTweenSerious();
    // The picture stays invisible until Reveal or a later EnterView shows it.
    ViewControl::SetAlpha(TitlePicture(), 0);

    // Each line sits one step below the last: on a tablet at -135, -180, -225 and -270, on a phone
    // at 50, -70, -190 and -310.
    Vector3 offset(0, layout.FirstLineY, 500);
    for (const std::string_view id : MenuLineIDs) {
        // The doubled braces are fmt's escape for single ones, so the first line gets
        // "Command{nopunch}-b1".
        Add<ViewButtonLabel>(id, "", Menu, MidCenter, offset, fmt::format("Command{{nopunch}}-{}", id))
            .SetFontScale(layout.LineScale);
        offset.y -= layout.LineStep;
    }
    // The lines were made without text. SetState looks them up by ID, so it has to come after the
    // loop.
    SetState(state_);

    Add<ButtonControl>("mute", MusicSwitchSprite(), TopRight, Vector3(-5, -5, 500), "Command{nopunch}-Music",
                       layout.SwitchScale);
}

void MainMenuView::EnterView() {
    if (revealed_) {
        ViewControl::SetAlpha(TitlePicture(), 1);
    } else {
        // A tap may reveal the title before this delay is over; the delayed call then finds
        // revealed_ set and does nothing.
        After(0.1f, [this] { Reveal(); });
    }
}

void MainMenuView::AfterEnterView() {
    NavGrid = {{"mute"}, {"b1"}, {"b2"}, {"b3"}, {"b4"}};
    // Without a saved game "b1" is hidden, so the selection starts on "new game".
    SelectDefault(Rules::AnySlotExists() ? "b1" : "b2");
}

void MainMenuView::LeaveView() {
    // The fade is finished before the alpha is cleared; one still running could make the picture
    // visible again.
    engine::Tween::Finish(TitlePicture());
    ViewControl::SetAlpha(TitlePicture(), 0);
}

void MainMenuView::Update() {
    // The title is built before the window opens, so even a controller that was there all along arrives late.
    if (!CurrentlySelected && InputManager::ControllerConnected()) Select(DefaultSelect, false);

    if (InputManager::GetInputDown("Back")) {
        // Back acts as the line that means the same here: "b3" is quit in Main, "b4" is back in
        // PickDifficulty. Going through OnCommand keeps the closing_ check.
        if (state_ == MenuState::Main) {
            OnCommand("b3");
        } else if (state_ == MenuState::PickDifficulty) {
            OnCommand("b4");
            SelectDefault("b2");
        }
    } else if (const auto command = AcceptedCommand()) {
        OnCommand(*command);
    }
}

// A tap during the opening delay is spent on showing the title at once.
bool MainMenuView::OnBeforeTap(Vector2) {
    if (revealed_) return true;
    Reveal();
    return false;
}

bool MainMenuView::OnCommand(std::string_view command) {
    if (closing_) return true;
    if (command == "Music") ToggleMusic();
    const auto line = std::ranges::find(MenuLineIDs, command);
    // The position in MenuLineIDs is the line number: "b3" becomes 2. Other commands, "Music"
    // among them, match no line and stop here.
    if (line != MenuLineIDs.end()) ChooseLine(static_cast<int>(line - MenuLineIDs.begin()));
    return true;
}

engine::Object MainMenuView::TitlePicture() const { return (*this)["Title"].Element("ButtonFace"); }

void MainMenuView::Reveal() {
    // The exchange sets the flag and tests its old value, so the music and the tweens start once
    // however many callers arrive.
    if (std::exchange(revealed_, true)) return;
    engine::Camera::Main().Background = TitleSky;
    SoundManager::PlayMusicNow("Into the Boggy Wastes", true);
    const engine::Object title = TitlePicture();
    ViewControl::SetAlpha(title, 1);
    engine::Tween::FadeFrom(title, 0, 1.5f);
    engine::Tween::ScaleFrom(title, title.LocalScale() * 0.6f, 2.5f, {engine::Ease::OutExpo});
}

void MainMenuView::SetState(MenuState state) {
    state_ = state;
    const std::array<std::string, 4> labels = MenuLabels(state);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto& line = Child<ViewButtonLabel>(MenuLineIDs[i]);
        line.SetText(labels[i]);
        line.SetHidden(labels[i].empty());  // "continue" without a game: no stop for the keys or the controller
    }
}

// The switch is not stored: the next scene goes by the settings again.
void MainMenuView::ToggleMusic() {
    SoundManager::GlobalSoundMute = !SoundManager::GlobalSoundMute;
    // The sprite is chosen from the flag, so it must be set after the flip.
    Child<ButtonControl>("mute").SetImage(MusicSwitchSprite());
}

// The order of the tests matters. Main comes first because its fourth line is not "back", and
// BackLine is taken out before the line serves as a slot number or an index into Difficulties,
// leaving 0 to 2. The last branch is PickSlotContinue, where an empty slot does nothing.
void MainMenuView::ChooseLine(int line) {
    if (state_ == MenuState::Main) {
        ChooseMainLine(line);
    } else if (line == BackLine) {
        SetMainState();
    } else if (state_ == MenuState::PickSlotNew) {
        // ChooseDifficulty relies on this slot, both for its overwrite question and for the new
        // game.
        Rules::currentGameSlot = line;
        SetDifficultyState();
    } else if (state_ == MenuState::PickDifficulty) {
        ChooseDifficulty(Difficulties[line]);
    } else if (Rules::GameExists(line)) {
        CloseCurtainsThen([this, line] { ContinueGame(line); });
    }
}

void MainMenuView::ChooseMainLine(int line) {
    // The values must follow the order of the Main labels in MenuLabels.
    enum MainLine : int { Continue, NewGame, Quit, Credits };
    switch (static_cast<MainLine>(line)) {
        case Continue:
            if (Rules::AnySlotExists()) SetContinueSlotState();
            break;
        case NewGame: SetNewSlotState(); break;
        case Quit:
            ViewGenericYesNo::AskBeforeQuitting("", "", [this] {
                SteamManager::Quit();
                CloseCurtainsThen({});
            });
            break;
        case Credits: Manager->SetView("Credits"); break;
    }
}

// The view is captured by value and used after this call returns. That works because it points at
// a literal in Difficulties; a view of a temporary string would dangle by then.
void MainMenuView::ChooseDifficulty(std::string_view difficulty) {
    const auto start = [this, difficulty] { CloseCurtainsThen([difficulty] { StartNewGame(difficulty); }); };
    if (!Rules::GameExists(Rules::currentGameSlot)) return start();
    ViewGenericYesNo::Show("Overwrite Game",
                           fmt::format("Are you sure you want to overwrite the game in slot {}?\n\n"
                                       "ALL SAVE DATA IN THIS SLOT WILL BE LOST FOREVER!\n",
                                       Rules::currentGameSlot + 1),
                           start);
}

void MainMenuView::CloseCurtainsThen(engine::Action action) {
    // Set at once, not in the callback, so that a second choice cannot start while the curtains
    // close.
    closing_ = true;
    ViewEffects::CloseCurtains([action = std::move(action)] {
        MainMenuController::Controller->bLoading = true;
        // Quitting passes an empty action, and calling an empty function object would throw.
        if (action) action();
    });
}

void MainMenuView::ContinueGame(int slot) {
    try {
        Rules::LoadGame(slot);
    } catch (const std::exception& error) {
        Log::Warning("Could not continue the game in slot {}: {}", slot + 1, error.what());
        // Both flags were set on the way here. Left set, closing_ would make the menu ignore every
        // further command.
        MainMenuController::Controller->bLoading = closing_ = false;
        ViewEffects::OpenCurtains(0);
        Manager->ShowDialog(
            fmt::format("The save in slot {} is damaged and could not be loaded. An earlier copy, whose "
                        "name ends in \".lastgood\", may lie beside it in the save folder.",
                        slot + 1),
            "Damaged Save");
        return;
    }
    // Set only after a successful load, so a damaged save leaves the current slot as it was.
    Rules::currentGameSlot = slot;
    LeaveTitleFor("Town");
}

void MainMenuView::StartNewGame(std::string_view difficulty) {
    constexpr int MediumCompass = 0, SmallCompass = 2;
    MetricsManager::LogEvent("Navigate:NewGame");
    // The reset precedes all the game state written below; new entries belong after it.
    Rules::ResetGame();
    ClassManager::UnlockClass("Farmer");
    Rules::SetGamestateInt(DataRevision, 1);
    const bool newPhone = Rules::IsSmallFormFactor() && !engine::Settings::Has("CompassSize");
    engine::Settings::SetInt("CompassSize", newPhone ? MediumCompass : SmallCompass);
    Rules::SetGamestateString("Difficulty", difficulty);

    // A new game skips the town's pick screens, so their static choices are filled in here. They
    // outlive a single game, hence the clearing of accessory and consumable.
    PickClassView::SelectedClass = "Farmer";
    PickEquipmentView::Weapon = "Pitchfork";
    PickEquipmentView::Armor = "FarmerArmor1";
    PickEquipmentView::Accessory.clear();
    PickEquipmentView::Consumable.clear();
    AdventureController::ForgetOriginalKit();
    AdventureController::SetCurrentDungeon(AdventureController::TutorialDungeon);
    AdventureController::SetCurrentLevel(1);
    LeaveTitleFor("Adventure");
}

}  // namespace QuillonAdventures
