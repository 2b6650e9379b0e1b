#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

enum class DungeonFinishState { Lost, Won, Fled };

// The results of a run: its outcome, a scrolling column of what it brought home, and the ways onward.
class DungeonCompleteView : public View {
public:
    DungeonFinishState bWon = DungeonFinishState::Lost;

    void EnterView() override;
    void AfterEnterView() override;
    void ViewLayout(bool resized) override;
    void Update() override;
    void OnWheel(float amount) override;
    bool OnUINavigate(std::string_view direction) override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;

private:
    void RecordOutcome() const;
    void AddHeader(ViewPanel& list) const;
    void AddRewardTiles(ViewPanel& list) const;
    void AddFooter();
    ViewPanel& List() const { return Child<ViewPanel>("TilePanel"); }

    bool bRecorded_ = false;
    bool bForceScroll_ = true;  // until the player scrolls
};

}  // namespace QuillonAdventures
