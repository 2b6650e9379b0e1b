#pragma once

#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ActorBlueprint;

// An item for sale: a card with its price, and a button under it. A tap turns it over, to the description.
class BuyItemTileControl : public ViewControl {
public:
    // Without a command the button fires "BuyItem:" and the item. Throws for an unknown item.
    BuyItemTileControl(std::string_view item, ViewControlAnchor anchor, Vector3 offset, std::string_view label,
                       std::string_view command, bool showCost, float scale);

    std::string ItemID;
    const ActorBlueprint& Blueprint;
    std::string Label;
    std::string BuyCommand;
    bool ShowCost;
    float Scale;
    bool Flipped = false;

    void Flip();

    void Create() override;
    void Update() override;
    bool OnCommand(std::string_view command) override;
    void Highlight(bool enable, bool doSounds) override;

private:
    engine::Object Face() const;
    engine::Object AddToFace(std::string_view id, engine::Object element, Vector3 position);
    void AddSides();
    void AddPrice();
    void AddItemPicture();
    void AddTexts();
};

}  // namespace QuillonAdventures
