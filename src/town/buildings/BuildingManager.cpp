/*
 * Reads the catalogue of building kinds from XML and keeps the level and unlock of each kind in
 * the saved game. Init fetches the text and Load fills the shared catalogue from it, replacing
 * what was there. The level methods don't consult that catalogue: they go by blueprint name to the
 * saved game, and the highest level follows from the blueprint's tags. Setting a level also
 * refreshes a building standing in the town.
 */
#include "town/buildings/BuildingManager.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "town/TownController.h"
#include "town/buildings/BuildingParts.h"

namespace QuillonAdventures {

namespace {

// Gives "Level_Farm" for "Farm". Saved games hold these keys, so a changed format would lose the
// levels already reached; the same goes for the unlocks below.
std::string LevelKey(std::string_view building) { return fmt::format("Level_{}", building); }

std::string UnlockKey(std::string_view building) { return fmt::format("U_Building_{}", building); }

BuildingInfo ReadBuilding(engine::XmlNode node) {
    BuildingInfo info{node.Required("ID"), node.String("Image"), node.String("Class"), node.String("DisplayName"), {}};
    for (const engine::XmlNode ability : node.Children("ability")) {
        const std::string level = ability.Required("Level");
        // Tested before adding, so a level listed twice is reported at its own node in the XML.
        if (info.Abilities.Contains(level)) ability.Fail("the building already has an entry for this level");
        info.Abilities.Add(level, {level, ability.String("Name"), ability.String("Icon"), ability.Text()});
    }
    return info;
}

}  // namespace

void BuildingManager::Init() {
    // Emptied before the text is fetched, so a failed load leaves an empty catalogue and not an
    // outdated one.
    Building.Clear();
    const auto xml = engine::Resources::LoadText("Data/Buildings");
    if (!xml) return Log::Error("Could not load Buildings.xml...");
    Load(*xml);
}

void BuildingManager::Load(std::string_view xml) {
    Building.Clear();
    const auto file = engine::XmlDocument::Parse(xml, "Data/Buildings");
    for (const engine::XmlNode node : file.Root().Children("building")) {
        const BuildingInfo info = ReadBuilding(node);
        if (Building.Contains(info.ID)) node.Fail("there is already a building with this ID");
        Building.Add(info.ID, info);
    }
}

int BuildingManager::GetBuildingLevel(std::string_view building) {
    // A kind whose level was never saved stands at 1.
    return Rules::GetGamestateInt(LevelKey(building), 1);
}

void BuildingManager::SetBuildingLevel(std::string_view building, int level) {
    // Saved before the building is looked up, so the level counts even when none stands in the
    // town; that case is then logged.
    Rules::SetGamestateInt(LevelKey(building), level);
    const Actor* standing = TownController::Instance ? TownController::Instance->FindBuilding(building) : nullptr;
    if (!standing) return Log::Error("Couldn't find {}", building);
    // The full name is needed because the catalogue member Building hides the class of that name
    // here.
    if (auto* part = standing->GetPart<QuillonAdventures::Building>()) part->UpdateOverlays(true);
}

void BuildingManager::LevelUpBuilding(std::string_view building) {
    SetBuildingLevel(building, GetBuildingLevel(building) + 1);
}

int BuildingManager::GetBuildingMaxLevel(std::string_view building) {
    const ActorBlueprint* blueprint = ActorFactory::FindBlueprint(building);
    // Counts down from overlay 10, so the highest tag decides: "UpgradeOverlay1" and
    // "UpgradeOverlay2" give level 3. A blueprint that is unknown or has no such tag gives 1.
    for (int overlay = TopLevel - 1; blueprint && overlay > 0; --overlay) {
        if (blueprint->HasTag(fmt::format("UpgradeOverlay{}", overlay))) return overlay + 1;
    }
    return 1;
}

void BuildingManager::UnlockBuilding(std::string_view building) {
    Rules::SetGamestateInt(UnlockKey(building), 1);
    Rules::FlushPrefs();
}

// Asks whether the key exists, whatever its value, so writing 0 would not lock a building again.
bool BuildingManager::IsBuildingUnlocked(std::string_view building) { return Rules::HasGamestate(UnlockKey(building)); }

}  // namespace QuillonAdventures
