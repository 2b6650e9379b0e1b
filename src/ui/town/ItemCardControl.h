#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class ActorBlueprint;

// An item as a playing card. A tap turns it over, to the description on its back.
class ItemCardControl : public ViewControl {
public:
    // An empty item gives a bare card; an unknown one throws when the card is attached.
    ItemCardControl(std::string_view item, Vector3 offset, float scale = 1);

    // With a button ("BuyButton") under it. The hotkey "_flip" is none, and makes accepting the card turn it over.
    ItemCardControl(std::string_view item, ViewControlAnchor anchor, Vector3 offset, std::string_view label,
                    std::string_view buyCommand, std::string_view hotkey, float scale = 1);

    std::string ItemID;
    std::string CardGUID;
    std::string Command;
    std::optional<std::string> Label;
    std::string BuyCommand;
    std::string Hotkey = "Accept";
    float Scale;
    bool Flipped = false;

    void Flip();

    void Create() override;
    bool OnCommand(std::string_view command) override;
    void Highlight(bool enable, bool doSounds) override;

private:
    bool IsEnlarged() const;
    engine::Object AddPicture(std::string_view id, std::string_view sprite);
    void AddItemPicture(const ActorBlueprint& item);
    void AddTexts(const ActorBlueprint& item);
    void AddButton();
};

}  // namespace QuillonAdventures
