#include "ui/framework/views/ViewTutorial.h"

#include "town/quests/QuestManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void ViewTutorial::CreateControls() {
    const std::string_view prefab = Manager->SceneName == "Town" ? "TownTutorialDialog" : "TutorialDialog";
    Add<ImagePanelControl>("Dialog", prefab, TopCenter, Vector3(0, -130, 0), "Command-Back");
    text_.clear();
}

void ViewTutorial::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    auto& strip = Child<BorderControl>("Dialog");
    strip.Font().SetText(text);
    const engine::Border borders = strip.Face().Borders;
    strip.Face().SetSize({ViewControl::ScreenWidth() + 256, strip.Font().Height() + 64 + borders.top + borders.bottom});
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
