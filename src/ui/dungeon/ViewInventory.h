#pragma once

#include "ui/framework/View.h"

namespace QuillonAdventures {

// What the hero wears, as up to three cards.
class ViewInventory : public View {
public:
    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool OnUINavigate(std::string_view direction) override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;
};

}  // namespace QuillonAdventures
