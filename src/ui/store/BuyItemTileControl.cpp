/*
 * Builds a shop card that can be turned over: picture, name and price on the front, the
 * description on the back, and a buy button below. All but the button hang from the front plate,
 * so scaling or turning that plate carries them along. A press on the card returns as its own flip
 * command, and Update hides the price while the front faces away.
 */
#include "ui/store/BuyItemTileControl.h"

#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "engine/render/Drawable.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"
#include "ui/store/ShopStock.h"
#include "ui/town/CardPieces.h"

namespace QuillonAdventures {
namespace {

constexpr Vector2 ShopCardSize{221, 291};
constexpr Vector2 ShopCardBackSize{188, 254};

}  // namespace

// An empty command stands for the usual purchase of this item. BuyCommand is made from ItemID, so
// ItemID has to be declared before it in the class.
BuyItemTileControl::BuyItemTileControl(std::string_view item, ViewControlAnchor anchor, Vector3 offset,
                                       std::string_view label, std::string_view command, bool showCost, float scale)
    : ViewControl(anchor, offset),
      ItemID(item),
      Blueprint(ItemBlueprint(item)),
      Label(label),
      BuyCommand(command.empty() ? "TapCommand-BuyItem:" + ItemID : std::string(command)),
      ShowCost(showCost),
      Scale(scale) {
    SelectedCommand = "TapCommand{nopunch}-FlipCard:" + ItemID;
    InfoCommand = "TapCommand{nopunch}-FlipCard" + ItemID;
}

engine::Object BuyItemTileControl::Face() const { return Child<BorderControl>("CardFront").Plate; }

// Registers the element under its id, by which Update finds the price again, and places it in the
// face's own measure, before scaling.
engine::Object BuyItemTileControl::AddToFace(std::string_view id, engine::Object element, Vector3 position) {
    AddElement(id, element).SetParent(Face(), position);
    return element;
}

// The card is built at its plain size, all hanging from the face, which is then scaled.
void BuyItemTileControl::Create() {
    Width = ShopCardSize.x * Scale;
    Height = ShopCardSize.y * Scale;
    AddSides();
    if (ShowCost) AddPrice();
    AddItemPicture();
    AddTexts();
    Face().SetLocalScale({Scale, Scale, 1});

    // The button does not hang from the face, so it neither turns with the card nor takes its
    // scale and is sized here: at 1.5 it is 232 by 82, cut to whole units.
    const Vector2 button = glm::trunc(Vector2(155, 55) * Scale);
    Add<ViewGenericButton>("BuyButton", Label, button.x, button.y, BotCenter, Vector3(0, Scale > 1 ? -22 : -12, -100),
                           BuyCommand);
}

void BuyItemTileControl::AddSides() {
    Add<BorderControl>("CardFront", AssetManager::NewBorder("Images/UI/ItemCardBorderPrefab"), MidCenter, Vector3(),
                       InfoCommand, ShopCardSize.x, ShopCardSize.y);
    const engine::Object back =
        AddToFace("CardBack", AssetManager::NewBorder("Images/UI/CardBackBorderPrefab"), {0, 3, 5});
    // Named with the same command as the front, so that a press on either side turns the card.
    back.SetName(InfoCommand);
    // Turned half round against the front, so that it reads the right way once the card is turned
    // over.
    back.SetLocalAngles({0, 180, 0});
    back.Require<engine::Plate>().SetSize(ShopCardBackSize);
}

void BuyItemTileControl::AddPrice() {
    AddToFace("Coin", SpriteManager::CreateSprite("TownUIAtlas1,icon_coin"), {35, -89, -4})
        .SetLocalScale({0.6f, 0.6f, 1});
    auto& cost = AddToFace("Cost", AssetManager::SmallFontInstance(), {-50, -70, -4}).Require<engine::Text>();
    cost.Anchor = engine::Anchor::MiddleLeft;
    SetFlatStyle(cost, Colors::White);
    // An item may have no price in the stock, and then no text is set. The price shown is the
    // adjusted one, not the stock's plain figure.
    if (const auto price = ShopStock::PriceOf(Blueprint)) cost.SetText(std::to_string(Rules::AdjustGoldCost(*price)));
}

// Armor is shown worn by a doll, anything else as a single sprite. A flask has a fixed place and
// scale; other items add 25 upwards to their own offset, so one of (5, -10) stands at (5, 15).
void BuyItemTileControl::AddItemPicture() {
    if (KindOf(Blueprint) == ItemKind::Armor) {
        AddElement("ItemDoll", NewDressedDoll(Blueprint, Face(), -36, 0.7f), true);
        return;
    }
    const engine::Object picture = SpriteManager::CreateSprite(Blueprint.GetTag("Image"), engine::Anchor::MiddleCenter);
    const bool flask = IsFlask(Blueprint);
    AddToFace("ItemImage", picture, {flask ? Vector2(0, 18) : CardOffsetOf(Blueprint) + Vector2(0, 25), -10});
    if (flask) picture.SetLocalScale({FlaskScale, FlaskScale, 1});
}

void BuyItemTileControl::AddTexts() {
    auto& name = AddToFace("ItemName", AssetManager::SuperTinyFontInstance(), {0, 110, -10}).Require<engine::Text>();
    // Put in capitals before clipping, so that the width is measured on the letters that are
    // shown.
    name.SetText(ClipText(engine::ToUpper(Blueprint.GetTag("DisplayName")), name, 180, false));
    SetFlatStyle(name, BrownText);

    const engine::Object description = AddElement("ItemText", AssetManager::TinyFontInstance());
    auto& text = description.Require<engine::Text>();
    text.SetText(ClipText(Rules::GetItemDescription(ItemID), text, 160));
    // Hangs from the back, so AddSides must have run before. With its own angles cleared it lies
    // flat on the back and turns with it.
    description.SetParent(Element("CardBack"), {0, 0, -1});
    description.SetLocalAngles({});
}

void BuyItemTileControl::Flip() {
    Flipped = !Flipped;
    TurnCardOver(Face());
}

// The price belongs to the face, and is drawn only while the face is turned less than a quarter turn away.
void BuyItemTileControl::Update() {
    if (!ShowCost || !bEnabled || bHidden() || !HasChild("CardFront")) return;
    const engine::Object face = Face();
    // Subtracting the face's origin leaves only the direction of its front. Unturned, z is -1; at
    // 60 degrees it is -0.5 and the price still shows; at 120 degrees it is 0.5 and the price is
    // hidden.
    const bool facing = (face.ToWorld({0, 0, -1}) - face.ToWorld({})).z < 0;
    for (const auto id : {"Coin", "Cost"}) {
        const engine::Object element = Element(id);
        auto* drawable = element ? element.Get<engine::Drawable>() : nullptr;
        if (drawable && drawable->Enabled != facing) drawable->Enabled = facing;
    }
}

bool BuyItemTileControl::OnCommand(std::string_view command) {
    // The command holds the item's id, so a card leaves the flips of other items unhandled.
    if (command != CommandOf(InfoCommand)) return false;
    Flip();
    return true;
}

// Both sides change together, so the highlight is right whichever side is showing. The sound plays
// only when the highlight comes on.
void BuyItemTileControl::Highlight(bool enable, bool doSounds) {
    if (!HasChild("CardFront")) return;
    SpriteManager::SetSpriteBorder(Face(), "BaseAtlas1", enable ? "shop-card_highlight" : "shop-card");
    SpriteManager::SetSpriteBorder(Element("CardBack"), "BaseAtlas1", enable ? "back_bg_highlight" : "back_bg");
    if (enable && doSounds) SoundManager::PlaySound("blip_click");
}

}  // namespace QuillonAdventures
