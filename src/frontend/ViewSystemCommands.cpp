/*
 * Carries out the commands of the settings screen. OnCommand offers each one to the radio buttons'
 * handler first and goes through the remaining commands only if that declines. Changes that the
 * dungeon's screen depends on are not applied to it at once: they set a flag, and LeaveView
 * rebuilds that screen when the player goes. Opening the key bindings holds this rebuild back, so
 * the flag survives until a later leave.
 */
#include "frontend/ViewSystem.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/storage/Settings.h"
#include "frontend/Platform.h"
#include "frontend/debug/DebugConsole.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "town/TownController.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/Controls.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {

namespace {

constexpr int VolumeStep = 10;
constexpr int FullVolume = 100;
constexpr int PressesThatOpenTheConsole = 8;

}  // namespace

bool ViewSystem::OnCommand(std::string_view command) {
    Log::Info("System command {}", command);
    // This tests whether there is an answer, not what it is: a contained false still lays out the
    // page again and is then returned as not handled.
    if (const std::optional<bool> handled = ChangeChoice(command)) {
        InternalLayout();
        return *handled;
    }
    if (command == "VolumeDown") {
        ChangeVolume("GlobalSoundVolume", "Volume:", -VolumeStep);
    } else if (command == "VolumeUp") {
        CountTowardsConsole(ChangeVolume("GlobalSoundVolume", "Volume:", VolumeStep));
    } else if (command == "MusicVolumeDown") {
        ChangeVolume("GlobalMusicVolume", "Music:", -VolumeStep);
    } else if (command == "MusicVolumeUp") {
        ChangeVolume("GlobalMusicVolume", "Music:", VolumeStep);
    } else if (command == "Keybinds") {
        OpenBindings();
    } else if (command == "Flee") {
        if (AdventureController* run = AdventureController::Controller()) run->Views_OnCommand("Flee");
    } else if (command == "Quit") {
        AskToQuit();
    } else if (command == "Back") {
        Manager->SetView(Mode == "Town" ? WorldmapView::BackTo : Mode);
    } else {
        return false;
    }
    return true;
}

// Nothing when the command is not that of a radio button, else whether it counts as handled: the choices that only
// change a value go on to the scene's handler, which has nothing to do with them.
std::optional<bool> ViewSystem::ChangeChoice(std::string_view command) {
    if (const auto letter = engine::AfterPrefix(command, "Difficulty")) {
        // Claimed as handled but nothing is stored, so the difficulty stays fixed during a run.
        if (InDungeon()) return true;
        for (const std::string_view difficulty : {"Easy", "Hard", "Savage"}) {
            // The command ends in the first letter of the stored name: "DifficultyH" leaves "H",
            // which picks "Hard".
            if (letter->ends_with(difficulty.front())) Rules::SetGamestateString("Difficulty", difficulty);
        }
        return false;
    }
    if (const auto blood = engine::AfterPrefix(command, "Blood")) {
        Rules::SetGamestateInt("Gore", *blood == "On");
        return false;
    }
    if (const auto size = engine::AfterPrefix(command, "FormFactor")) {
        ChangeFormFactor(*size == "Small" ? 1 : 2);
        return false;
    }
    if (const auto controller = engine::AfterPrefix(command, "Controller")) {
        // The setting is stored the other way round from the button: "ControllerOff" writes 1,
        // "ControllerOn" writes 0.
        engine::Settings::SetInt("DisableController", *controller == "Off");
        ChangeDungeonScreen();
        return false;
    }
    if (const auto side = engine::AfterPrefix(command, "Handedness")) {
        Rules::SetHandedness(*side);
    } else if (command.starts_with("Compass") && command.size() > std::string_view("Compass").size()) {
        ViewDungeon::CompassSize = engine::ParseInt(command.substr(command.size() - 1));  // the last digit alone
        engine::Settings::SetInt("CompassSize", ViewDungeon::CompassSize);
    } else {
        return std::nullopt;
    }
    ChangeDungeonScreen();
    return true;
}

void ViewSystem::ChangeDungeonScreen() { bRecreateOnLeave = bRecreateOnLeave || InDungeon(); }

void ViewSystem::ChangeFormFactor(int formFactor) {
    engine::Settings::SetInt("FormFactor", formFactor);
    Manager->Recreate();
    ChangeDungeonScreen();  // its hearts are not among its controls
    // The rebuilt page needs its entry steps again: the Flee button depends on the mode, and the
    // navigation grid and default selection differ between phone and tablet.
    OnEnabled();
    AfterEnterView();
}

int ViewSystem::ChangeVolume(std::string_view setting, std::string_view label, int step) {
    // The stored settings hold nothing out of range, but the sum must not overflow even if they did.
    const int volume =
        std::clamp(std::clamp(engine::Settings::GetInt(setting, FullVolume), 0, FullVolume) + step, 0, FullVolume);
    // Clamped at both ends: 95 and a step of 10 give 100, 5 and a step of -10 give 0. It is stored
    // before the sound manager updates from the preferences.
    engine::Settings::SetInt(setting, volume);
    List().Child<ViewLabel>(label).SetText(std::to_string(volume));
    SoundManager::UpdateFromPrefs();
    SoundManager::Update();
    return volume;
}

// The way to the console on a device without a keyboard.
void ViewSystem::CountTowardsConsole(int volume) {
    // The press that brings the volume from 90 to 100 is already the first of the eight. Presses
    // that end below full volume neither count nor reset the count; leaving the view does.
    if (volume == FullVolume && ++ConsoleCount >= PressesThatOpenTheConsole) DebugConsole::SetOpen(true);
}

void ViewSystem::OpenBindings() {
    // Set around the change of view alone, so that a LeaveView during it keeps the pending
    // rebuild. The dungeon's screen is marked afterwards, whether or not a binding gets changed.
    bSkipRecreate = true;
    Manager->SetView("Bindings");
    bSkipRecreate = false;
    ChangeDungeonScreen();
}

void ViewSystem::AskToQuit() {
    ViewGenericYesNo::AskBeforeQuitting("Quit Game", "Are you sure you want to quit the game?", [] {
        SteamManager::Quit();
        // Neither callback captures anything, so they do not rely on this view. The controllers
        // are looked up when the curtains' callback runs, and either may be absent by then.
        ViewEffects::CloseCurtains([] {
            if (TownController* town = TownController::Instance) town->bStarted = false;
            if (AdventureController* run = AdventureController::Controller()) run->bStarted = false;
        });
    });
}

void ViewSystem::LeaveView() {
    // While the bindings open, the flag stays set and the rebuild waits, but the console count
    // below starts over all the same.
    if (bRecreateOnLeave && !bSkipRecreate) {
        bRecreateOnLeave = false;
        (*Manager)["Dungeon"].Recreate();
        // Rebuilding the screen does not bring back the hearts, so they are updated separately,
        // and after it. Without a hero there are none to update.
        if (Actor* hero = AdventureController::Player()) hero->GetPart<Combat>()->UpdateHearts();
    }
    ConsoleCount = 0;
}

}  // namespace QuillonAdventures
