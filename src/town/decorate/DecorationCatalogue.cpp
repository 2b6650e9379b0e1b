/*
 * Builds the lists behind the tabs of decoration mode, all in the same entry type. Decorations and
 * buildings come from filtering the blueprints by their parent and by whether they are on offer,
 * while grounds are a fixed row of names whose position becomes the entry's Value. Each call
 * builds its list anew, so something just unlocked appears the next time the list is asked for.
 */
#include "town/decorate/DecorationCatalogue.h"

#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "town/buildings/BuildingManager.h"
#include "town/map/TownMap.h"

namespace QuillonAdventures {

DecorationEntry DecorationEntry::Of(const ActorBlueprint& blueprint) {
    const std::vector<std::string> fit = engine::Split(blueprint.GetTag("DecorationBubbleOffset", "0,0,0"), ',');
    // The tag needs three numbers, since at() throws when one is missing. "10,5,0" ends up as (10,
    // -20, -5) after the shift below.
    const Vector3 offset(engine::ParseInt(fit.at(0)), engine::ParseInt(fit.at(1)), engine::ParseInt(fit.at(2)));
    return {blueprint.GetTag("Image_Default"), blueprint.Name, blueprint.Name, offset + Vector3(0, -25, -5),
            blueprint.GetFloatTag("DecorationBubbleScale", 1)};
}

namespace DecorationCatalogue {

// PaintGround subtracts the same '1' to get the index back, so the two must change together.
char GroundTileOf(int index) { return static_cast<char>('1' + index); }

namespace {

bool IsDecorationBase(std::string_view name) { return name == "Tree" || name == "Rock" || name == "Decoration"; }

bool IsOnOffer(const ActorBlueprint& blueprint) {
    // Blueprints without the "Locked" tag are offered without asking whether they are unlocked.
    const bool locked = blueprint.HasTag("Locked") && !BuildingManager::IsBuildingUnlocked(blueprint.Name);
    // The bases are templates to inherit from. They are ruled out by name, as one base may inherit
    // from another and would then be listed.
    return !locked && !blueprint.HasTag("Hidden") && !IsDecorationBase(blueprint.Name);
}

std::vector<DecorationEntry> Listing(bool (*belongs)(const ActorBlueprint&)) {
    std::vector<DecorationEntry> entries;
    for (const ActorBlueprint* blueprint : ActorFactory::Blueprints()) {
        if (belongs(*blueprint) && IsOnOffer(*blueprint)) entries.push_back(DecorationEntry::Of(*blueprint));
    }
    return entries;
}

}  // namespace

std::vector<DecorationEntry> Decorations() {
    return Listing([](const ActorBlueprint& blueprint) { return IsDecorationBase(blueprint.Inherits); });
}

std::vector<DecorationEntry> Buildings() {
    return Listing([](const ActorBlueprint& blueprint) {
        return blueprint.Inherits == "Building" && !blueprint.GetTag("Image_Default").empty();
    });
}

std::vector<DecorationEntry> Grounds() {
    std::vector<DecorationEntry> entries;
    int index = 0;
    // The order fixes which ground is painted: "Stone Path" is sixth, so its Value is "5" and its
    // tile '6'. New kinds belong at the end.
    for (const char* name : {"Grass A", "Grass B", "Grass C", "Grass D", "Clay Path", "Stone Path"}) {
        const std::string preview =
            engine::ReplaceAll(TownMap::CharToSpriteID(GroundTileOf(index)), "TownTileAtlas1", "TownBaseAtlas1");
        entries.push_back({preview + "_b", name, std::to_string(index++), {0, -24, 0}, 1.5f});
    }
    return entries;
}

}  // namespace DecorationCatalogue

}  // namespace QuillonAdventures
