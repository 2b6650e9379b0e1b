#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// An icon on a round plate, with a caption under it.
class TownButtonControl : public ViewControl {
public:
    TownButtonControl(std::string_view image, std::string_view highlightImage, ViewControlAnchor anchor, Vector3 offset,
                      std::string_view command, std::string_view label);

    std::string Command;
    std::string Image;
    std::string HighlightImage;  // without one, a highlight leaves the pictures alone
    std::string Label;

    void Create() override;
    void Highlight(bool enable, bool doSounds) override;
};

}  // namespace QuillonAdventures
