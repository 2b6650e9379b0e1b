/*
 * Fills the quest screen with more tiles than fit and checks that they stack without overlapping,
 * that the wheel brings the last into view, and that a new visit starts at the top.
 */
#include "town/quests/QuestManager.h"
#include "ui/framework/ViewPanel.h"
#include "ui/town/QuestsView.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

using QuestsScreenTest = TownScreenTest;

float Top(const ViewControl& control) { return control.Position().y + control.Height / 2; }
float Bottom(const ViewControl& control) { return control.Position().y - control.Height / 2; }

TEST_F(QuestsScreenTest, ALongListStacksItsTilesAndScrollsToTheLast) {
    const std::vector<std::string> quests{"Hills3", "Glacier1", "Yule1", "FF1", "A1", "A2", "A3", "A4"};
    for (const std::string& quest : quests) QuestManager::AddQuest(quest);
    // Emptied before the screen opens, so that none of the added quests counts as new there.
    QuestManager::NewQuests().clear();
    Open("Quests");
    // Looks the tile up at each call, so it still works after the screen has been opened again.
    const auto tile = [](const std::string& quest) -> ViewControl& {
        return Screen().Child<ViewPanel>("QuestPanel")["QuestTile-" + quest];
    };
    for (std::size_t i = 1; i < quests.size(); ++i) EXPECT_GT(Bottom(tile(quests[i - 1])), Top(tile(quests[i])));

    const float screenBottom = -ViewControl::ScreenHeight() / 2;
    // The last tile must begin out of sight, or the scrolling would prove nothing.
    ASSERT_LT(Bottom(tile(quests.back())), screenBottom);
    for (int press = 0; press < 200; ++press) Screen().OnWheel(-10);
    game.Step(30);
    EXPECT_GE(Bottom(tile(quests.back())), screenBottom);

    Screen().OnCommand("Back");
    Open("Quests");
    EXPECT_LT(Bottom(tile(quests.back())), screenBottom);  // a fresh visit starts at the top
}

}  // namespace
}  // namespace QuillonAdventures
