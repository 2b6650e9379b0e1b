/*
 * Shows a resource's icon with a number that follows the player's stock. The control puts an
 * updater on the text object, and the updater reads the stock at short intervals and rewrites the
 * text when the reading differs from the number shown. That number is kept in lastValue_, which
 * trails the stock while a rise is being counted up.
 */
#include "ui/framework/controls/ViewResource.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "ui/framework/TextStyle.h"

namespace QuillonAdventures {

void ViewResourceUpdater::DoUpdate() {
    constexpr float RefreshSeconds = 0.05f;
    if (ResourceString.empty()) {
        Log::Warning("Hrm");
        return;
    }
    // In this mode the stock is never read and the timer is not used: whatever ResourceAmount
    // holds is written on every update.
    if (GenericControl) return Show(ResourceAmount);

    // The first reading skips the timer and is shown at once, without counting up or a sound.
    const bool firstReading = ResourceAmount == Unread;
    if (!firstReading) {
        untilRefresh_ -= engine::Time::Delta();
        if (untilRefresh_ > 0) return;
        untilRefresh_ = RefreshSeconds;
    }
    ResourceAmount = ResourceString == "Workers" ? Rules::TownSize() : Rules::GetResource(ResourceString, 0);
    if (ResourceAmount == Unread || ResourceAmount == lastValue_) return;
    Show(firstReading || ResourceAmount < lastValue_ ? ResourceAmount : CountTowards(ResourceAmount));
}

// The step grows with the gap, and does not shrink again until the count has arrived.
int ViewResourceUpdater::CountTowards(int target) {
    const int gap = target - lastValue_;
    // Going from 0 to 1200, the first gap sets a step of 500 and shows 500. The gap of 700 would
    // ask for 200, but the step stays at 500 and shows 1000. The last gap of 200 is within the
    // step, so 1200 is shown and the step is reset.
    tickRate_ = std::max(tickRate_, gap >= 10000 ? 5000 : gap >= 1000 ? 500 : gap >= 100 ? 200 : 5);
    // Plays on every step of the count, not once per rise.
    if (ResourceString == "Gold") SoundManager::PlaySound("Coin_3", false, 0.1f, 0, -0.2f, 0);
    if (tickRate_ < gap) return lastValue_ + tickRate_;
    tickRate_ = 1;
    return target;
}

void ViewResourceUpdater::Show(int amount) {
    Owner().Require<engine::Text>().SetText(std::to_string(amount));
    lastValue_ = amount;
}

ViewResource::ViewResource(std::string_view resource, ViewControlAnchor anchor, Vector3 offset, int amount, float scale)
    : ViewControl(anchor, offset), Text(NewText(Small)) {
    Width = 100 * scale;
    Height = 64 * scale;

    const engine::Object icon = AddElement(
        "ResourceIcon", SpriteManager::CreateSprite(GetResourceSprite(resource), engine::Anchor::MiddleCenter, false));
    icon.Require<engine::Sprite>().Scale = {scale, scale};

    const engine::Object backplate =
        AddElement("ResourceBackplate",
                   SpriteManager::CreateSprite("TownUIAtlas1,resources_background", engine::Anchor::MiddleLeft, false));
    backplate.SetParent(icon, {0, -2, 2});
    backplate.SetLocalScale({scale, scale, 1});

    // The offset grows with the icon, so at scale 2 the number starts 100 units from the icon's
    // origin.
    Text.SetParent(icon, {50 * scale, 0, 0});
    Text.SetLocalScale({scale, scale, 1});
    auto& number = Text.Require<engine::Text>();
    number.Enabled = false;
    number.Anchor = engine::Anchor::MiddleLeft;
    number.SetText("0");
    // Updating right away replaces the "0" with the stock before the first frame. The updater
    // writes to the text component on its owner, which is why that is set up first.
    Text.Add<ViewResourceUpdater>(resource, amount).DoUpdate();
}

std::string_view ViewResource::GetResourceSprite(std::string_view resource) {
    static constexpr std::pair<std::string_view, std::string_view> Icons[] = {
        {"Jewel", "TownUIAtlas1,icon_diamond"},
        {"Lumber", "TownUIAtlas1,icon_wood"},
        {"Planks", "TownUIAtlas1,icon_planks"},
        {"Ore", "TownUIAtlas1,icon_ore"},
        {"Ingot", "TownUIAtlas1,icon_iron_bar"},
        {"Workers", "TownUIAtlas1,town"},
        {"Sundial", "BaseAtlas1,Sundial"},
        {"Pick", "BaseAtlas1,Pick"},
        {"Nock", "BaseAtlas1,Nock"},
        {"Skull", "BaseAtlas1,Skull"},
        {"Tome", "BaseAtlas1,Tome"},
        {"Whetstone", "BaseAtlas1,Whetstone"},
        {"Heart", "AdventureUIAtlas1,Heart"},
    };
    for (const auto& [id, sprite] : Icons) {
        if (id == resource) return sprite;
    }
    // "Gold" has no entry in the table and gets its coin here.
    return "TownUIAtlas1,icon_coin";
}

}  // namespace QuillonAdventures
