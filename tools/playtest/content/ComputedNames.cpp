// The names that code puts together, as the game lists them (NamesInCode.h).

#include "NamesInCode.h"
#include "playtest/content/Ledger.h"

namespace QuillonAdventures::Playtest {

void RequireComputedNames(Ledger& ledger) {
    for (const auto& [kind, pattern] : NamesPutTogetherInCode()) {
        ForEachChoice(pattern, [&](const std::string& name) { ledger.Require(kind, name, "A computed name"); });
    }
}

// Ability icons, shop tabs and the town's ground tiles have a second look, named after the first.
void RequireSecondLooks(Ledger& ledger) {
    for (const std::string& sprite : ledger.Names(ContentKind::Sprite)) {
        if (!ledger.IsUsed(ContentKind::Sprite, sprite)) continue;
        if (sprite.starts_with("FarmerAbilityAtlas,") && sprite.ends_with("_highlight")) {
            ledger.Require(ContentKind::Sprite, engine::ReplaceAll(sprite, "_highlight", ""), sprite);
        }
        ledger.Mention(sprite + "_pressed");
        ledger.Mention(engine::ReplaceAll(sprite, "TownTileAtlas1", "TownBaseAtlas1") + "_b");
    }
}

}  // namespace QuillonAdventures::Playtest
