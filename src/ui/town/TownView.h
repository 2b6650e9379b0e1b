#pragma once

#include <string_view>

#include "town/decorate/WorldCursor.h"
#include "ui/framework/View.h"

namespace QuillonAdventures {

// The town's home screen: a column of buttons, the way to the map and the gold, over the town itself.
class TownView : public View {
public:
    static inline bool PointerMoved = false;  // ever, by a controller
    // From the screen's left edge to the right of the column of buttons, with their labels and the quest badge.
    static constexpr float SideBarWidth = 160;

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void LeaveView() override;
    void Update() override;
    bool Pan(std::string_view direction) override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;

    const WorldCursor& Cursor() const { return cursor_; }

private:
    WorldCursor cursor_{512};
};

}  // namespace QuillonAdventures
