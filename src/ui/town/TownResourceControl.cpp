#include "ui/town/TownResourceControl.h"

#include "ui/framework/Controls.h"
#include "ui/town/ScreenPieces.h"

namespace QuillonAdventures {

void TownResourceControl::Create() {
    const float scale = ControlScale();
    Width = 400 * scale;
    Height = 88 * scale;

    // The plate is the cap and as much of the middle as reaches the edge of the screen.
    const float capLeft = Width - 250 * scale;
    auto& cap = Add<ViewImage>("BackgroundCap", "TownBaseAtlas1,shop_resources_bg_corner", engine::Anchor::MiddleCenter,
                               TopLeft, Vector3(capLeft, 0, 15), false, scale);
    Add<ViewImage>("Background", "TownBaseAtlas1,shop_resources_bg_middle", TopRight, Vector3(0, 0, 15))
        .SetSize(Width - capLeft - cap.Width, Height);
    Add<ViewResource>("TownReadout-Gold", "Gold", TopRight, Vector3(-130 * scale, 0, -5), ViewResourceUpdater::Unread,
                      scale);
}

}  // namespace QuillonAdventures
