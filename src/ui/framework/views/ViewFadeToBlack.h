#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Fades a story picture in over the whole screen, and out again when the view is left.
class ViewFadeToBlack : public View {
public:
    static inline bool bSkipUnload = false;  // the next leaving does not fade

    // `after` runs `fadeTime` seconds later. With a negative time the picture shows at once.
    void Show(engine::Action after, float fadeTime, std::string_view backgroundImage);

    void CreateControls() override;
    void ViewLayout(bool resized) override;
    void LeaveView() override;
};

}  // namespace QuillonAdventures
