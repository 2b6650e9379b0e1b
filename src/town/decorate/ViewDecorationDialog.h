#pragma once

#include <string>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// "DECORATION UNLOCKED!": the picture and name of a decoration that the player has just found.
class ViewDecorationDialog : public View {
public:
    std::string Building = "Cottage";
    std::string Text_;
    std::string OldView = "Town";
    Action OnClose;

    const std::string& Title() const { return title_; }
    void SetTitle(std::string title);

    void CreateControls() override;
    void EnterView() override;
    void Update() override;
    bool AnyKeyDown() override { return true; }
    bool OnFingerDown(int finger, Vector2 position) override;
    bool OnCommand(std::string_view command) override;

private:
    void Close();

    std::string title_;
};

}  // namespace QuillonAdventures
