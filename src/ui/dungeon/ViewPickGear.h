#pragma once

#include <string>

#include "ui/framework/View.h"

namespace QuillonAdventures {

class ActorBlueprint;

// Two cards face each other, the item worn and the item found, and the player keeps one.
// A hero with the lucky coin may reroll each find once.
class ViewPickGear : public View {
public:
    int LuckyCoinState = 0;  // 1 while the reroll is on offer

    static constexpr std::string_view NoItem = "Accessory_Useless";

    const ActorBlueprint* OldItemBlueprint = nullptr;  // null when the slot holds nothing known
    const ActorBlueprint* NewItemBlueprint = nullptr;

    const std::string& NewItem() const { return NewItem_; }
    const std::string& OldItem() const { return OldItem_; }
    // Also looks up what is worn in that item's slot.
    void SetNewItem(std::string_view item);
    // An item that is not known stands as NoItem, without a blueprint.
    void SetOldItem(std::string_view item);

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
