/*
 * Builds a picture of one thing unlocking another: two captioned cards, an arrow, an open lock and
 * a button. The constructor only stores the texts and images, and Create turns them into child
 * controls, using AddCard for both sides.
 */
#include "ui/town/RewardUnlockControl.h"

#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

RewardUnlockControl::RewardUnlockControl(std::string_view leftImage, std::string_view leftText,
                                         std::string_view rightImage, std::string_view rightText,
                                         ViewControlAnchor anchor, Vector3 offset, std::string_view buttonText,
                                         std::string_view command, float buttonWidth)
    : ViewControl(anchor, offset),
      LeftImage(leftImage),
      LeftText(leftText),
      RightImage(rightImage),
      RightText(rightText),
      ButtonText(buttonText),
      Command(command),
      buttonWidth_(buttonWidth) {
    // The control as a whole carries the same command as its button.
    SelectedCommand = command;
    Width = Height = 1;
}

void RewardUnlockControl::Create() {
    AddCard("Left", -130, LeftImage, LeftText);
    AddCard("Right", 130, RightImage, RightText);
    Add<ViewImage>("Arrow", "TownUIAtlas1,white_arrow", MidCenter, Vector3(0, 0, 6));
    Add<ViewImage>("Lock", "TownUIAtlas1,unlocked", MidCenter, Vector3(130, 200, 10));
    Add<ViewGenericButton>("Button", ButtonText, buttonWidth_ + ByFormFactor(0, 75), 100, MidCenter,
                           Vector3(0, -240, 0), Command);
}

void RewardUnlockControl::AddCard(const std::string& side, float x, std::string_view image, std::string_view text) {
    constexpr float LeastPictureWidth = 120;
    // The depths stack the parts from back to front: card 10, picture 8, caption 7, with the arrow
    // at 6 over both cards.
    Add<ViewImage>(side + "Card", "TownUIAtlas1,class_card", MidCenter, Vector3(x, 0, 10));
    auto& picture = Add<ViewImage>(side + "Image", image, MidCenter, Vector3(x, -4, 8));
    // Small pictures grow to a width of 120 and larger ones keep their size: 80 wide gives 1.5,
    // 200 wide gives 1. One factor for both axes keeps the proportions.
    const float enlarged = std::max(1.0f, LeastPictureWidth / picture.Width);
    picture.SetScale(enlarged, enlarged);
    Add<ViewLabel>(side + "Text", text, Small, MidCenter, Vector3(x, 116, 7));
}

// Only the button shows the highlight, so Create must have added it before this is called.
void RewardUnlockControl::Highlight(bool enable, bool doSounds) { (*this)["Button"].Highlight(enable, doSounds); }

}  // namespace QuillonAdventures
