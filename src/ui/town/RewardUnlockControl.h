#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// Two cards with an arrow between them, a building and the class that it brings, over the button that builds it.
class RewardUnlockControl : public ViewControl {
public:
    RewardUnlockControl(std::string_view leftImage, std::string_view leftText, std::string_view rightImage,
                        std::string_view rightText, ViewControlAnchor anchor, Vector3 offset,
                        std::string_view buttonText, std::string_view command, float buttonWidth = 290);

    std::string LeftImage, LeftText;
    std::string RightImage, RightText;
    std::string ButtonText;
    std::string Command;

    void Create() override;
    void Highlight(bool enable, bool doSounds) override;

private:
    void AddCard(const std::string& side, float x, std::string_view image, std::string_view text);

    float buttonWidth_;
};

}  // namespace QuillonAdventures
