#pragma once

#include <string>

#include "ui/framework/View.h"

namespace QuillonAdventures {

// Two cards face each other, the item worn and the item found, and the player keeps one.
// A hero with the lucky coin may reroll each find once.
class ViewPickGear : public View {
public:
    int LuckyCoinState = 0;  // 1 while the reroll is on offer

    const std::string& NewItem() const { return NewItem_; }
    const std::string& OldItem() const { return OldItem_; }  // empty when the slot holds nothing known
    // Also looks up what is worn in that item's slot.
    void SetNewItem(std::string_view item);

    void EnterView() override;
    void AfterEnterView() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;

private:
    void Reroll();
    void Choose(bool useNew);

    std::string NewItem_;
    std::string OldItem_;
};

}  // namespace QuillonAdventures
