#pragma once

#include <string_view>

#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

// Every purchase is confirmed in a popup, and nothing is sold for money, so the screens that the scenes keep for
// purchases only lead back.
class PurchaseView : public View {
public:
    explicit PurchaseView(std::string_view backTo = "Shop") : backTo_(backTo) {}

    bool OnCommand(std::string_view command) override {
        if (command != "Back") return false;
        Manager->SetView(backTo_);
        return true;
    }

private:
    std::string_view backTo_;
};

class BuyItemView : public PurchaseView {};
class BuyConsumableView : public PurchaseView {};
class BuyAbilityView : public PurchaseView {};

class ViewBuyKeys : public PurchaseView {
public:
    ViewBuyKeys() : PurchaseView("Dungeon") {}
};

}  // namespace QuillonAdventures
