/*
 * Puts a resource's icon and amount on a common plate, all in the constructor. The amount's text
 * is left to the ViewResourceUpdater attached to it, so nothing here has to refresh it.
 */
#include "ui/dungeon/ViewAdventureResource.h"

#include "presentation/SpriteManager.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

ViewAdventureResource::ViewAdventureResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset,
                                             bool background)
    : ViewControl(anchor, offset) {
    constexpr float IconScale = 0.78f;
    const std::string_view backing = background ? "AdventureUIAtlas1,top_bar_resources_text_field" : BlankSprite;
    // The plate is made even without a background, with a blank picture, because it gives the
    // control its size and carries the icon and the amount. Their offsets are measured from it.
    const engine::Object plate =
        AddElement("ResourceBackplate", SpriteManager::CreateSprite(backing, engine::Anchor::MiddleCenter));
    Width = plate.Require<engine::Sprite>().Width();
    Height = plate.Require<engine::Sprite>().Height();

    const engine::Object icon =
        AddElement("ResourceIcon",
                   SpriteManager::CreateSprite(ViewResource::GetResourceSprite(resource), engine::Anchor::MiddleLeft));
    icon.SetParent(plate, {-84, 0, -1});
    icon.SetLocalScale({IconScale, IconScale, 1});

    const engine::Object amount = AddElement("Amount", NewText(Small));
    amount.SetParent(plate, {18, 0, -1});
    SetFlatStyle(amount.Require<engine::Text>(), BrownText);
    amount.Add<ViewResourceUpdater>(resource);
}

}  // namespace QuillonAdventures
