#pragma once

#include <optional>

#include "ui/framework/views/SettingsPage.h"

namespace QuillonAdventures {

// The settings screen of the town, the world map and the dungeon.
class ViewSystem : public SettingsPage {
public:
    // Where it was opened from: "MainMenu", "Town", "WorldMap" or "Dungeon".
    static inline std::string Mode = "MainMenu";

    bool bRecreateOnLeave = false;  // a choice made in the dungeon: its screen is rebuilt on leaving
    bool bSkipRecreate = false;     // only while the key bindings are opened
    int ConsoleCount = 0;           // presses of "VolumeUp" at full volume in this visit

    void CreateControls() override;
    void OnEnabled() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void ViewLayout(bool resized) override;
    void AfterUINavigate() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    static bool InDungeon() { return Mode == "Dungeon"; }

    // Type "Difficulty" hides the choices not taken while in the dungeon, where they cannot change.
    void RadioSelected(std::string_view ID, bool Selected, std::string_view Type = "");

    std::optional<bool> ChangeChoice(std::string_view command);
    void ChangeDungeonScreen();
    void ChangeFormFactor(int formFactor);
    int ChangeVolume(std::string_view setting, std::string_view label, int step);
    void CountTowardsConsole(int volume);
    void OpenBindings();
    void AskToQuit();
};

}  // namespace QuillonAdventures
