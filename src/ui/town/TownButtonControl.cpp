/*
 * Draws a town button from a plate, an icon and an optional caption, and swaps the first two
 * pictures while it is highlighted. Create names the plate after Command and Highlight finds it
 * again by that name, so Command must stay the same once the children exist.
 */
#include "ui/town/TownButtonControl.h"

#include "core/Rules.h"
#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

TownButtonControl::TownButtonControl(std::string_view image, std::string_view highlightImage, ViewControlAnchor anchor,
                                     Vector3 offset, std::string_view command, std::string_view label)
    : ViewControl(anchor, offset), Command(command), Image(image), HighlightImage(highlightImage), Label(label) {
    SelectedCommand = command;
    HighlightOffset = {128, 0, 0};
    HighlightHFlip = true;
}

void TownButtonControl::Create() {
    // Any larger, and a plate would reach the caption above it.
    const float scale = ByFormFactor(1, 1.2f), lift = ByFormFactor(0, 16);
    Add<ViewImage>("TownButton:" + Command, "TownBaseAtlas1,button_bg", MidCenter, Vector3(0, lift, 0), scale);
    Add<ViewImage>("Image", Image, MidCenter, Vector3(0, lift, -1), scale);
    if (!Label.empty() && Rules::IsSmallFormFactor()) {
        Add<ViewLabel>("Label", Label, Medium, BotCenter, Vector3(0, -7, -5)).SetFontScale(0.8f);
    } else if (!Label.empty()) {
        Add<ViewLabel>("Label", Label, Tiny, BotCenter, Vector3(0, -14, -5));
    }
    // The press area stays at 115 on small devices too, though the pictures grow by 1.2 there.
    Width = Height = 115;
    AddCollider(
        Width, Height, Command, [this] { Highlight(true, true); }, [this] { Highlight(false, false); });
}

void TownButtonControl::Highlight(bool enable, bool doSounds) {
    // Both pictures change together or not at all; the base class is told of the highlight in
    // either case.
    if (!HighlightImage.empty()) {
        Child<ViewImage>("Image").SetImage(enable ? HighlightImage : Image);
        Child<ViewImage>("TownButton:" + Command)
            .SetImage(enable ? "TownBaseAtlas1,button_bg_highlight" : "TownBaseAtlas1,button_bg");
    }
    ViewControl::Highlight(enable, doSounds);
}

}  // namespace QuillonAdventures
