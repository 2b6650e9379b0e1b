#pragma once

#include "frontend/AchivementManager.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// One achievement as a row: a check box, its name and, until it is done, a line for each reward.
class AchivementControl : public ViewControl {
public:
    AchivementControl(const AchivementInfo& info, ViewControlAnchor anchor, Vector3 offset)
        : ViewControl(anchor, offset), Info(info) {}

    const AchivementInfo Info;

    void Create() override;

private:
    void AddAwardLine(int index, const std::string& code);
};

}  // namespace QuillonAdventures
