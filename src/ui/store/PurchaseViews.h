#pragma once

#include <string_view>

#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// The shop confirms every purchase in a popup, so the screens that the town keeps for them only lead back to it.
class PurchaseView : public View {
public:
    bool OnCommand(std::string_view command) override {
        if (command != "Back") return false;
        Manager->SetView("Shop");
        return true;
    }
};

class BuyItemView : public PurchaseView {};
class BuyConsumableView : public PurchaseView {};
class BuyAbilityView : public PurchaseView {};

}  // namespace QuillonAdventures
