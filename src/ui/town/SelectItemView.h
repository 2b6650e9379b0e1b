#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The owned items of one type in a row. Pressing a name chooses that item for the expedition.
class SelectItemView : public View {
public:
    static inline std::string TypeFilter = "_";

    void CreateControls() override;
    void ViewLayout(bool resized) override { LayoutFancyBackground(resized); }
    void EnterView() override;
    void OnEnabled() override { EnableFancyBackground(); }
    bool OnCommand(std::string_view command) override;
};

}  // namespace QuillonAdventures
