#pragma once

#include <string>
#include <string_view>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// The dialog in which a potion or scroll is used, kept in the quick slot, or turned into gold.
class ViewUseItem : public View {
public:
    // A jar with a prize sets it to 0, and each opening with the lucky coin worn adds 1. At 1 the find can be rerolled.
    static inline int LuckyCoinState = 2;

    // True for the item in the quick slot, false for a new find that is offered in its place.
    bool InventoryItem = true;
    // Where the dialog was opened from; nothing asks.
    std::string OldView = "Town";

    const std::string& Item() const { return item_; }
    void SetItem(std::string_view id);
    const std::string& Text() const { return Text_; }
    void SetText(std::string_view text);

    void CreateControls() override;
    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool AnyKeyDown() override;
    bool OnCommand(std::string_view command) override;

private:
    static bool CanReroll() { return LuckyCoinState == 1; }

    void Use();
    void Keep();
    void Discard();
    void SpendSlotUse();

    std::string item_;
    std::string Text_;
};

}  // namespace QuillonAdventures
