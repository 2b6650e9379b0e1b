/*
 * Announces a completed quest and its jewels in a dialog. CreateControls makes the labels empty,
 * and EnterView fills them from the static Quest, which must therefore be set before the view is
 * entered. The button and the space key both end in OnCommand, which leads to MainView.
 */
#include "ui/town/QuestCompleteView.h"

#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

std::string QuestCompleteView::FormatAward(std::string_view rewards) {
    const auto entries = engine::Split(rewards, ',');
    std::string words;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The last entry is joined by "and", earlier ones by commas: "Jewel:1,Jewel:2" becomes "1
        // jewel and 2 jewels".
        if (i > 0) words += i + 1 == entries.size() ? " and " : ", ";
        if (const auto jewels = engine::AfterPrefix(entries[i], "Jewel:"))
            words += *jewels + (jewels == "1" ? " jewel" : " jewels");
    }
    return words;
}

void QuestCompleteView::CreateControls() {
    BorderControl& plate = AddDialogPlate(*this);
    plate.Add<ViewGenericButton>("ReturnButton", "OK", 400, 90, BotCenter, Vector3(0, 15, -2), "Command-Back");
    plate.Add<ViewLabel>("CompleteText", "", Medium, TopCenter, Vector3(0, -40, -2)).SetBrown();
    plate.Add<ViewLabel>("GoldLabel", "", Medium, MidCenter, Vector3(0, 10, -2)).SetDarkBrown();
}

void QuestCompleteView::ViewLayout(bool /*resized*/) { CentreDialogPlate(*this, ScreenPercentage); }

void QuestCompleteView::EnterView() {
    const QuestBlueprint quest = QuestManager::GetQuest(Quest);
    const ViewControl& plate = (*this)["DialogBackground"];
    // The text wraps within the plate's share of the screen less 70 units: a width of 1024 leaves
    // 1024 * 0.5 - 70 = 442.
    const float room = ViewControl::ScreenWidth() * ScreenPercentage - 70;
    plate.Child<ViewLabel>("CompleteText").SetWrappedText("You completed " + quest.Name, room);
    plate.Child<ViewLabel>("GoldLabel").SetWrappedText("Pobbgi gives you " + FormatAward(quest.Rewards) + "!", room);
    InternalLayout();
}

bool QuestCompleteView::AnyKeyDown() {
    if (InputManager::GetKeyDown(engine::Key::Space)) OnCommand("Back");
    return true;
}

bool QuestCompleteView::OnCommand(std::string_view command) {
    if (engine::Contains(command, "Back")) Manager->SetView(MainView);
    return false;
}

}  // namespace QuillonAdventures
