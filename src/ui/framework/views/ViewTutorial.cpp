/*
 * Follows QuestManager::TutorialText by polling: each update opens the strip, refills it or closes
 * it to suit. A "Back" command only empties that text and leaves the closing to the next update,
 * while a touch goes to OldView and runs OnClose.
 */
#include "ui/framework/views/ViewTutorial.h"

#include <algorithm>

#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void ViewTutorial::CreateControls() {
    const std::string_view prefab = Manager->SceneName == "Town" ? "TownTutorialDialog" : "TutorialDialog";
    Add<ImagePanelControl>("Dialog", prefab, TopCenter, Vector3(0, -130, 0), "Command-Back");
    // The new dialog has not been given the hint yet; with the old text remembered, SetText would
    // return early and leave it so.
    text_.clear();
}

void ViewTutorial::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    auto& strip = Child<BorderControl>("Dialog");
    strip.Font().SetText(text);
    const engine::Border borders = strip.Face().Borders;
    // The dungeon's hint is a band across the screen; the town's a board as wide as its words, which leaves the
    // buttons down the screen's sides whole.
    constexpr float BoardSides = 56, NarrowestBoard = 360;
    // In the town, words 200 wide would give 312 and get the least width of 360; words 300 wide
    // give 412. The text must be set before this, since its size is measured here.
    const float width = Manager->SceneName == "Town" ? std::max(strip.Font().Width() + 2 * BoardSides, NarrowestBoard)
                                                     : ViewControl::ScreenWidth() + 256;
    strip.Face().SetSize({width, strip.Font().Height() + 64 + borders.top + borders.bottom});
    InternalLayout();
}

void ViewTutorial::Update() {
    const std::string& hint = QuestManager::TutorialText;
    const bool shown = Panel->bEnabled;
    if (hint.empty()) {
        if (shown && !bActive()) InternalLeaveView();
        return;
    }
    if (!shown) InternalEnterView();
    SetText(hint);
}

bool ViewTutorial::OnCommand(std::string_view command) {
    if (engine::Contains(command, "Back")) QuestManager::TutorialText = {};
    return true;
}

bool ViewTutorial::OnFingerDown(int, Vector2) {
    Manager->SetView(OldView);
    engine::RunOnce(OnClose);
    return true;
}

}  // namespace QuillonAdventures
