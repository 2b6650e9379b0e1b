/*
 * Builds the small controls of the store screens out of child buttons, images and text. Create
 * adds the children under fixed ids; SetPressed looks them up by the same ids, so it needs Create
 * to have run. Which tab or class is pressed is not remembered here: StoreScreen decides it and
 * tells the controls.
 */
#include "ui/store/ShopControls.h"

#include "presentation/AssetManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"
#include "ui/town/HeroRoster.h"

namespace QuillonAdventures {

ShopButtonControl::ShopButtonControl(std::string_view image, ViewControlAnchor anchor, Vector3 offset,
                                     std::string_view command, float scale)
    : ViewControl(anchor, offset), Command(command), Image(image), Scale(scale) {
    SelectedCommand = command;
    HighlightOffset = {115, 0, -32};
    HighlightHFlip = true;
}

void ShopButtonControl::Create() {
    Add<ButtonControl>("TownButton:" + Command, "TownBaseAtlas1,button_bg", MidCenter, Vector3(), Command, Scale)
        .Element("ButtonFace")
        .SetLocalAngles({0, 0, -90});
    Add<ViewImage>("TownButtonImage:" + Command, Image, MidCenter, Vector3(0, 0, -1), Scale);
    Width = Height = 115;
}

void ShopButtonControl::SetPressed(bool pressed) {
    // BaseSprite and the shown image change together, so that both name the same plate.
    auto& plate = Child<ButtonControl>("TownButton:" + Command);
    plate.BaseSprite = pressed ? "TownBaseAtlas1,shop_bottom_tab_pressed" : "TownBaseAtlas1,button_bg";
    plate.SetImage(plate.BaseSprite);
    // Image keeps the plain name and the ending is added to a copy, so pressing twice cannot pile
    // up endings.
    Child<ViewImage>("TownButtonImage:" + Command).SetImage(pressed ? Image + "_pressed" : Image);
}

void ShopClassButton::Create() {
    auto& button = Add<ButtonControl>("Button", "TownUIAtlas1,char_bg", MidCenter, Vector3(),
                                      "TapCommand-ClickClass:" + Class, Scale);
    // Blank until Layout has the class's icon put in.
    Add<ViewImage>("Icon", BlankSprite, MidCenter, Vector3(0, 0, -1));
    Width = 200 * Scale;
    // StoreScreen::ShowClassRow reads this height to find where the row ends and the cards are cut
    // off.
    Height = button.Height;
}

void ShopClassButton::SetPressed(bool pressed) {
    auto& button = Child<ButtonControl>("Button");
    button.BaseSprite = pressed ? "TownUIAtlas1,char_bg_highlight" : "TownUIAtlas1,char_bg";
    button.SetImage(button.BaseSprite);
}

void ShopClassButton::Layout() {
    // The check lets a layout pass before Create without looking for a missing icon.
    if (HasChild("Icon")) ShowClassIcon(Child<ViewImage>("Icon"), Class, Scale);
}

SmallViewResource::SmallViewResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset, int amount)
    : ViewControl(anchor, offset) {
    Width = 100;
    Height = 64;
    const engine::Object icon = AddElement(
        "ResourceIcon",
        SpriteManager::CreateSprite(ViewResource::GetResourceSprite(resource), engine::Anchor::MiddleCenter));
    icon.Require<engine::Sprite>().Scale = {0.5f, 0.5f};

    Text = AddElement("Text", AssetManager::SmallFontInstance());
    // Anchored at its left edge, the number grows to the right, away from the icon, however many
    // digits it has.
    Text.SetParent(icon, {20, 0, 0});
    auto& text = Text.Require<engine::Text>();
    text.Anchor = engine::Anchor::MiddleLeft;
    text.SetText(std::to_string(amount));
}

}  // namespace QuillonAdventures
