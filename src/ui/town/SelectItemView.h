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
    void EnterView() override;
    bool OnCommand(std::string_view command) override;
};

}  // namespace QuillonAdventures
