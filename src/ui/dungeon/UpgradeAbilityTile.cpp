/*
 * Draws one ability as a card to choose from, and holds the rules for when it may be raised. The
 * static rules need only the ability and the hero's level, so they can be asked without a tile.
 * Create puts up the frame, the level texts and the footer; the texts are written, measured and,
 * if too tall, wiped and written again smaller. The footer then offers either a button whose
 * command carries the tile's number, or the reason why there is none.
 */
#include "ui/dungeon/UpgradeAbilityTile.h"

#include <cmath>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "ui/dungeon/ViewAbilityButton.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr float TileIconSize = 128;

}  // namespace

UpgradeAbilityTile::UpgradeAbilityTile(BaseAdventuringAbility& ability, ViewControlAnchor anchor, Vector3 offset,
                                       float width, float height, int tile)
    : ViewControl(anchor, offset), ability_(ability), tile_(tile) {
    Width = std::trunc(width);
    Height = std::trunc(height);
}

bool UpgradeAbilityTile::IsMaxed(const BaseAdventuringAbility& ability) {
    // An ultimate ability ends at level 2, any other at level 3.
    return ability.Level >= (ability.bUltimate ? 2 : 3);
}

int UpgradeAbilityTile::RequiredLevel(const BaseAdventuringAbility& ability) {
    // An ultimate asks for hero level 5, then 10. Another ability is open from the start, then
    // asks for 4 and 6.
    if (ability.bUltimate) return 5 * ability.Level + 5;
    return ability.Level == 0 ? 0 : 2 * ability.Level + 2;
}

bool UpgradeAbilityTile::CanUpgrade(const BaseAdventuringAbility& ability, int heroLevel) {
    return !IsMaxed(ability) && heroLevel >= RequiredLevel(ability);
}

void UpgradeAbilityTile::Create() {
    const bool phone = Rules::IsSmallFormFactor();
    Add<ImagePanelControl>("Border", "WhiteRoundBorder2Prefab", MidCenter, Vector3(), "", Width + 5, Height);
    AddLevelTexts(Add<ImagePanelControl>("Border2", "AbilityBorder1Prefab", MidCenter, Vector3(0, -4, -1), "",
                                         Width - 24, Height - 106));
    // The button here is not a real one, so it sends no command and its slot number is not used.
    Add<ImagePanelControl>("ButtonBackground", "WhiteRoundBorder2Prefab", TopRight, Vector3(6, 4, -5), "", TileIconSize,
                           TileIconSize)
        .Add<ViewAbilityButton>("Button", ability_, MidCenter, Vector3(0, 2, -1), false, 0);
    constexpr float BesideIcon = 130;
    Add<ViewLabel>("Title", ability_.GetName(), phone ? Medium : Small, TopLeft,
                   phone ? Vector3(16, -10, -3) : Vector3(36, -15, -3), Width - BesideIcon)
        .SetBrown();
    AddFooter();
}

// A phone gets larger letters. Only a text too long for the inset is drawn smaller.
void UpgradeAbilityTile::AddLevelTexts(ViewControl& inset) const {
    constexpr float UnderButton = 14;
    // Every try adds labels under the same names, so the last try is cleared first. A tile 300
    // high has an inset of 194 and lets the texts take 180. If even 0.7 is too tall, that last try
    // stays as it is.
    for (const float scale : {1.0f, 0.9f, 0.8f, 0.7f}) {
        inset.ClearChildrenOnly();
        if (WriteLevelTexts(inset, scale) <= inset.Height - UnderButton) return;
    }
}

// Gives the height that they take. The level that the hero has is picked out in green.
float UpgradeAbilityTile::WriteLevelTexts(ViewControl& inset, float scale) const {
    constexpr float Padding = 16, NumberWidth = 32, BesideIcon = 70, LineGap = 10;
    constexpr Color Owned{0.18f, 0.5f, 0.24f, 1};
    const bool phone = Rules::IsSmallFormFactor();
    float y = LineGap;
    const auto write = [&](const std::string& id, std::string_view text, float x, ViewLabelSize size) -> ViewLabel& {
        // The ability's icon covers the inset's upper right corner, so a text that starts less
        // than 70 down gives up 112 on the right instead of 16. In an inset 376 wide, a text at x
        // 16 gets 248 beside the icon and 344 below it.
        const float room = inset.Width - x - (y < BesideIcon ? TileIconSize - Padding : Padding);
        // The width is divided by the scale because the letters are shrunk afterwards: a room of
        // 248 at scale 0.8 wraps at 310, which is drawn 248 wide.
        auto& label = inset.Add<ViewLabel>(id, text, size, TopLeft, Vector3(x, -y, -3), room / scale);
        // The smaller sizes are scaled fonts already.
        label.SetDarkBrown().SetFontScale(scale * label.Element("Text").LocalScale().x).Font().Align =
            engine::TextAlign::Left;
        return label;
    };

    const ViewLabelSize size = phone ? Small : Smaller;
    const float numberWidth = NumberWidth * (phone ? 1.25f : 1);
    int level = 0;
    for (const std::string& line : ability_.GetLevelTextLines()) {
        ViewLabel& number = write(fmt::format("LevelLabel{}", level), fmt::format("{}:", level + 1), Padding, size);
        ViewLabel& text = write(fmt::format("Text{}", level), line, Padding + numberWidth * scale, size);
        // The count is raised before the comparison, so it matches levels that start at 1. An
        // ability at level 0 has no green line.
        if (++level == ability_.Level) {
            number.Font().SetColor(Owned);
            text.Font().SetColor(Owned);
        }
        // The line's text sets the step down, as it may wrap while its number does not.
        y += text.Height + LineGap * scale;
    }
    // An ability without separate level lines gets its one general text instead.
    if (level > 0) return y;
    return y + write("Text", ability_.GetLevelText(), Padding, phone ? Medium : Smaller).Height;
}

void UpgradeAbilityTile::AddFooter() {
    if (CanUpgrade(ability_, AdventureController::Controller()->Level)) {
        const Vector2 size = Rules::IsSmallFormFactor() ? Vector2(300, 84) : Vector2(180, 60);
        // The offset falls as the button grows, -28 for a height of 84 and -4 for 60, so the top
        // edge stays at 56 in both sizes.
        Add<ViewGenericButton>("Unlock", ability_.Level == 0 ? "Unlock" : "Upgrade", size.x, size.y, BotCenter,
                               Vector3(0, 56 - size.y, -8), fmt::format("Command-Pick{}", tile_));
    } else {
        // An ordinary ability at level 1 with a hero at level 3 reads "Requires level 4".
        const std::string note =
            IsMaxed(ability_) ? "Max level" : fmt::format("Requires level {}", RequiredLevel(ability_));
        Add<ViewLabel>("Unlocktext", note, Small, BotCenter, Vector3(0, 16, -8)).SetBrown();
    }
}

}  // namespace QuillonAdventures
