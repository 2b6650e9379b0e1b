/*
 * Shows where an entry would go: one tile for each covered cell, green or red by whether that cell
 * is free, and the entry's picture over them. FootprintOf is shared with the code that places
 * things, so preview and placement judge the same cells.
 */
#include "town/decorate/PlacementGhost.h"

#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "engine/render/Drawable.h"
#include "presentation/SpriteManager.h"
#include "town/decorate/DecorationCatalogue.h"
#include "town/map/TownCell.h"

namespace QuillonAdventures {

std::vector<TownCell*> FootprintOf(const DecorationEntry& entry, const TownCell& cell) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(entry.Value);
    // A ground's Value is an index such as "3", which names no blueprint.
    if (!blueprint) return {};
    const std::vector<std::string> size = engine::Split(blueprint->GetTag("TownSize", "0,0"), ',');
    return cell.GetIsoBlock(engine::ParseInt(size.at(0)), engine::ParseInt(size.at(1)));
}

void PlacementGhost::Show(const DecorationEntry& entry, const TownCell& cell) {
    // Only the cell is compared, not the entry. To show another entry on the same cell, call Hide
    // first, as UpdateDecoration does.
    if (cell_ == &cell) return;
    Hide();
    cell_ = &cell;
    const auto add = [this](std::string_view sprite, Vector3 position) {
        sprites_.emplace_back(SpriteManager::CreateSprite(sprite, engine::Anchor::BottomCenter)).SetPosition(position);
    };
    for (const TownCell* covered : FootprintOf(entry, cell)) {
        add(covered->Kosher() ? "TownBaseAtlas1,greentile" : "TownBaseAtlas1,redtile",
            covered->Center + Vector3(0, 0, -400));
    }
    Vector3 offset{0, 0, -500};
    if (const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(entry.Value)) {
        offset += Vector3(blueprint->GetFloatTag("XCellOffset"), blueprint->GetFloatTag("YCellOffset"), 0);
    }
    add(entry.Sprite, cell.Center + offset);
    // The picture was added last, so back() is the picture and the tiles keep their full strength.
    engine::SetTreeAlpha(sprites_.back(), 0.5f);
}

void PlacementGhost::Hide() {
    // The list is emptied before the sprites are destroyed, so no handle to a destroyed one stays
    // behind.
    for (const engine::Object sprite : std::exchange(sprites_, {})) sprite.Destroy();
    cell_ = nullptr;
}

}  // namespace QuillonAdventures
