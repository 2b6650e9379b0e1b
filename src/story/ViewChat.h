#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class ImagePanelControl;
struct ChatBlueprint;
struct DialogBlueprint;

// Plays a dialog line by line: a portrait, and a box into which the words are typed.
// ViewManager::ShowChat and ViewManager::QuickChat open it.
class ViewChat : public View {
public:
    bool Skippable = false;        // shows the "Skip" label, for the next dialog only
    std::string OldView = "Town";  // to which a full chat switches back
    Action AfterQuickChat;

    const std::string& ChatID() const;
    // Shows the dialog's first line, without entering the view. Throws when it is unknown or has no lines.
    void SetChatID(std::string_view id);
    // The view that a quick chat lies over; empty for a full chat.
    void SetQuickView(std::string_view id);

    void CreateControls() override;
    void ViewLayout(bool resized) override;
    void EnterView() override;
    void OnEnabled() override;
    void LeaveView() override { ShowWhatWasCovered(); }
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    void AddBackdrop();
    void ShowBackdrop();
    void AdvanceStage();
    void AdvanceCommand();
    void End();
    void HideWhatIsCovered();
    void ShowWhatWasCovered();
    void Type();
    void FitBox();
    void ShowTyped();
    const ChatBlueprint& Line() const;

    const DialogBlueprint* dialog_ = nullptr;
    ImagePanelControl* box_ = nullptr;
    std::string quickView_;
    std::vector<ViewControl*> covered_;  // of the view beneath a quick chat, hidden while it plays
    int stage_ = -1;
    std::string clippedText_;
    std::size_t typed_ = 0;  // bytes of clippedText_
    Vector2 nameSize_;       // of the speaker's name as it is lettered; none without one
    float typingTime_ = 0;
    float chirpTime_ = 0;
};

}  // namespace QuillonAdventures
