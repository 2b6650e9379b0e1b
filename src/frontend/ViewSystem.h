#pragma once

#include <optional>

#include "ui/framework/views/SettingsPage.h"

namespace QuillonAdventures {

// The settings screen of the town, the world map and the dungeon.
class ViewSystem : public SettingsPage {
public:
    // Where it was opened from: "MainMenu", "Town", "WorldMap" or "Dungeon".
    static inline std::string Mode = "MainMenu";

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

    void RadioSelected(std::string_view id, bool selected, bool lockedInDungeon = false);

    std::optional<bool> ChangeChoice(std::string_view command);
    void ChangeDungeonScreen();
    void ChangeFormFactor(int formFactor);
    int ChangeVolume(std::string_view setting, std::string_view label, int step);
    void CountTowardsConsole(int volume);
    void OpenBindings();
    void AskToQuit();

    bool recreateOnLeave_ = false;
    bool skipRecreate_ = false;
    int consoleCount_ = 0;
};

}  // namespace QuillonAdventures
