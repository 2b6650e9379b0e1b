/*
 * Builds an item card out of sprites and text, and turns it over when its own command comes in.
 * The constructors only settle names and commands; Create makes the elements, face and back first,
 * because the picture, the texts and the measured size depend on them. A random id in the flip
 * command ties each tap target to its own card, so two cards of the same item turn separately.
 */
#include "ui/town/ItemCardControl.h"

#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "engine/base/Random.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/CardPieces.h"

namespace QuillonAdventures {

// CardGUID has to stay declared before Command in the class, since members are initialised in
// declaration order and Command is built from it.
ItemCardControl::ItemCardControl(std::string_view item, Vector3 offset, float scale)
    : ViewControl(MidCenter, offset),
      ItemID(item),
      CardGUID(engine::NewGuidDigits()),
      Command("TapCommand{nopunch}-FlipCard" + CardGUID),
      Scale(scale) {
    SelectedCommand = InfoCommand = Command;
}

ItemCardControl::ItemCardControl(std::string_view item, ViewControlAnchor anchor, Vector3 offset,
                                 std::string_view label, std::string_view buyCommand, std::string_view hotkey,
                                 float scale)
    : ItemCardControl(item, offset, scale) {
    // With "_flip" the button keeps its buyCommand for a press but gets no hotkey, and
    // SelectedCommand turns the card over instead of buying.
    const bool flips = hotkey == "_flip";
    Anchor = anchor;
    Label = label;
    BuyCommand = buyCommand;
    Hotkey = flips ? "" : hotkey;
    SelectedCommand = flips ? "TapCommand-FlipCard" + CardGUID : BuyCommand;
}

bool ItemCardControl::IsEnlarged() const { return Scale > 1; }

engine::Object ItemCardControl::AddPicture(std::string_view id, std::string_view sprite) {
    const engine::Object picture = AddElement(id, SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter));
    picture.Require<engine::Sprite>().Scale = {Scale, Scale};
    return picture;
}

// Everything that is drawn hangs from the face, and turns with it. The tap target does not.
void ItemCardControl::Create() {
    const engine::Object face = AddPicture("ButtonFace", "TownUIAtlas1,card");
    const engine::Object back = AddPicture("CardBack", "BaseAtlas1,ItemCardBack");
    back.SetParent(face, {0, 0, 10});
    // Half a turn makes the back look away from the viewer until the face, its parent, is turned.
    back.SetLocalAngles({0, 180, 0});
    Width = back.Require<engine::Sprite>().Width() * Scale;
    Height = back.Require<engine::Sprite>().Height() * Scale;

    const engine::Object target = AddElement("CardCollider", SpriteManager::CreateCollidableSprite(BlankSprite));
    target.SetName(Command);
    target.Require<engine::Sprite>().SetSize({Width, Height});
    // A bare card stops here, after the tap target is made, so it can still be turned over.
    if (ItemID.empty()) return;

    const ActorBlueprint& item = ItemBlueprint(ItemID);
    AddItemPicture(item);
    AddTexts(item);
    if (Label) AddButton();
}

void ItemCardControl::AddItemPicture(const ActorBlueprint& item) {
    const engine::Object face = Element("ButtonFace");
    if (KindOf(item) == ItemKind::Armor) {
        // Only cards above scale 1 move the doll in proportion: at 1.5 it stands at -84, while at
        // 0.8 it stays at -56. Its size follows Scale in both cases.
        AddElement("ItemDoll", NewDressedDoll(item, face, IsEnlarged() ? -56 * Scale : -56, 0.8f * Scale), true);
        return;
    }
    const engine::Object picture = AddPicture("ItemImage", item.GetTag("Image"));
    picture.SetParent(face, {CardOffsetOf(item), -10});
    if (IsFlask(item)) picture.SetLocalScale({FlaskScale, FlaskScale, 1});
}

void ItemCardControl::AddTexts(const ActorBlueprint& item) {
    const bool enlarged = IsEnlarged();
    // Text grows with an enlarged card but does not shrink with a small one. At scale 1.5 the name
    // may be 270 wide and sits at 165; at 0.8 it keeps 150 and 110.
    const float zoom = enlarged ? Scale : 1;
    const auto newText = enlarged ? AssetManager::SMediumFontInstance : AssetManager::TinyFontInstance;

    const engine::Object name = AddElement("ItemName", newText());
    auto& nameText = name.Require<engine::Text>();
    nameText.SetText(ClipText(item.GetTag("DisplayName"), nameText, enlarged ? 180 * Scale : 150, false));
    name.SetParent(Element("ButtonFace"), {0, 110 * zoom, -10});
    if (enlarged && item.HasTag("PhoneCardTitleScale")) {
        name.SetLocalScale({Vector2(item.GetFloatTag("PhoneCardTitleScale")), 1});
    }

    const engine::Object description = AddElement("ItemText", newText());
    auto& descriptionText = description.Require<engine::Text>();
    descriptionText.SetText(ClipText(Rules::GetItemDescription(ItemID), descriptionText, 160 * zoom));
    SetFlatStyle(descriptionText, DarkBrownText);
    description.SetParent(Element("CardBack"), {0, 0, -1});
    // Zero angles are relative to the back, which already has its half turn, so the text faces the
    // way the back does.
    description.SetLocalAngles({});
}

// It hangs from the card's lower edge, clear of the ornament.
void ItemCardControl::AddButton() {
    constexpr float Overlap = 8;
    const bool small = Rules::IsSmallFormFactor();
    // At scale 1.5 the button is 300 by 150 on a small form factor, otherwise 232 by 60: there the
    // height is fixed and the width loses its fraction.
    const Vector2 size = small ? glm::trunc(Vector2(200, 100) * Scale) : Vector2(std::trunc(155 * Scale), 60);
    auto& button = Add<ViewGenericButton>("BuyButton", *Label, size.x, size.y, BotCenter,
                                          Vector3(0, small ? -size.y : Overlap - size.y, -100), BuyCommand, Hotkey);
    // The card's choice is passed on, so that accepting the button does the same as accepting the
    // card.
    button.SelectedCommand = SelectedCommand;
}

// Turning the face is enough, because the back and both texts hang from it directly or through
// each other.
void ItemCardControl::Flip() {
    Flipped = !Flipped;
    TurnCardOver(Element("ButtonFace"));
}

bool ItemCardControl::OnCommand(std::string_view command) {
    if (command != CommandOf(Command)) return false;
    Flip();
    return true;
}

// Both sides change sprite, so the highlight shows whichever one is up. The click is heard only
// when the highlight comes on, not when it goes.
void ItemCardControl::Highlight(bool enable, bool doSounds) {
    SpriteManager::SetSprite(Elements.Get("ButtonFace"), enable ? "BaseAtlas1,card_highlight" : "TownUIAtlas1,card");
    SpriteManager::SetSprite(Elements.Get("CardBack"),
                             enable ? "BaseAtlas1,ItemCardBack_highlight" : "BaseAtlas1,ItemCardBack");
    if (enable && doSounds) SoundManager::PlaySound("blip_click");
}

}  // namespace QuillonAdventures
