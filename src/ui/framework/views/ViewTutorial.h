#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The strip that shows QuestManager::TutorialText over whatever view is current.
class ViewTutorial : public View {
public:
    std::string OldView = "Town";
    engine::Action OnClose;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    void CreateControls() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
    bool OnFingerDown(int finger, Vector2 position) override;

private:
    std::string text_;
};

}  // namespace QuillonAdventures
