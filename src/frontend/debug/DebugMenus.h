#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Buttons that change the saved game in bulk, for testing the town.
class ViewTownDebug : public View {
public:
    void CreateControls() override;
    bool OnCommand(std::string_view command) override;
};

// Buttons that restart or leave the dungeon and change its compass, for testing.
class ViewAdventureDebug : public View {
public:
    void CreateControls() override;
    void OnEnabled() override;
    void ViewLayout(bool resized) override;
    bool OnCommand(std::string_view command) override;

private:
    void CycleCompass();
};

}  // namespace QuillonAdventures
