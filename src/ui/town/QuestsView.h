/*
 * Declares the quest list view and the tile that it creates for each quest. The view owns the
 * scrolling panel, and a tile needs only the quest's ID to build its contents.
 */
#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The list of active quests.
class QuestsView : public View {
public:
    void CreateControls() override;
    void ViewLayout(bool resized) override { LayoutFancyBackground(resized); }
    void EnterView() override;
    void OnEnabled() override;
    void Update() override;
    void OnWheel(float amount) override;
    bool OnUINavigate(std::string_view direction) override;
    bool OnCommand(std::string_view command) override;

private:
    // Looks the panel up by name on each call, so CreateControls must have run first.
    ViewPanel& List() const { return Child<ViewPanel>("QuestPanel"); }
};

// One quest of the list.
class ControlQuestTile : public ViewControl {
public:
    ControlQuestTile(std::string_view quest, ViewControlAnchor anchor, Vector3 offset)
        : ViewControl(anchor, offset), QuestID(quest) {}

    std::string QuestID;

    void Create() override;
};

}  // namespace QuillonAdventures
