#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ButtonControl;

// A dungeon's place on the world map: its button, title and stars, and at times a quest missive or a reward chest.
class DungeonControl : public ViewControl {
public:
    // `previous` is the dungeon to win first, or empty.
    DungeonControl(std::string_view dungeon, std::string_view previous, Vector3 offset, bool forceUnlock,
                   int minimumTutorial);

    std::string Dungeon;
    std::string Previous;
    bool bForceUnlock;
    int MinimumTutorial;  // the story stage from which it can open
    float Scale = 1;
    bool bChestOpened = false;
    bool Unlocked = false;

    bool ChestWaits() const;
    void CheckMissives();
    void CheckMegaAward();

    void Create() override;
    void OnEnabled() override;
    void AfterEnabled() override;
    void OnDisable() override;
    bool OnCommand(std::string_view command) override;
    void Highlight(bool enable, bool doSounds) override;

private:
    ButtonControl& Icon() const;
    bool MayEnter() const;
    void ShowPicture(std::string_view id, std::string_view sprite) const;
    void ShowRecord();
    void ShowStars();
    void RevealStar(const std::string& heroClass);
    void PlaceChest();
    void OpenChest();
};

}  // namespace QuillonAdventures
