/*
 * Lets an actor act as a town building by answering events: entering its cell picks a picture, the
 * first placement brings villagers, and the two menu requests are passed on to BuildingMenu.
 * Overlays take another path, through UpdateOverlays, which looks up one level for the blueprint
 * and applies it to each building of that blueprint on the town's map. The bones on a skeleton
 * serve as the record of which overlays are already showing.
 */
#include "town/buildings/BuildingParts.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/BuildingMenu.h"

namespace QuillonAdventures {

REGISTER_PART(Building);
REGISTER_PART(PlotSlot);
REGISTER_PART(ClassBuilding);
REGISTER_PART(TraderBuilding);

namespace {

// Overlay n shows from level n + 1 on. Its tag and its bone have the same name.
void ShowOverlays(Actor& building, int level, bool fadeIn) {
    constexpr int LastOverlay = 19;
    constexpr float DepthStep = -0.01f;
    constexpr float FadeSeconds = 0.5f;
    Skeleton& skeleton = building.GetSkeleton();
    for (int n = 1; n <= LastOverlay; ++n) {
        const std::string name = fmt::format("UpgradeOverlay{}", n);
        // At level 3, overlays 1 and 2 are kept or added and 3 to 19 are removed, so the same pass
        // serves for going up and for going down.
        if (n >= level) {
            skeleton.DestroyNamedBone(name);
        } else if (building.HasTag(name) && !skeleton.HasNamedBone(name)) {
            // Reached only when the bone is missing, so repeated calls neither stack a second copy
            // nor replay the fade.
            Bone* overlay = skeleton.AddNamedBone(name, SpriteManager::CreateSprite(building.GetTag(name)));
            // Without a ZOrder tag the overlay's own number is used: overlay 3 gets a depth of
            // -0.03.
            overlay->SetOffset({0, 0, DepthStep * building.GetFloatTag(name + "ZOrder", n)});
            if (fadeIn) engine::Tween::FadeFrom(overlay->BoneObject, 0, FadeSeconds);
        }
    }
}

// Things that stand in crowds may list several pictures. The id picks one, so that it is the same at every visit.
void ShowVariant(const Actor& building) {
    const std::vector<std::string> variants = engine::SplitNonEmpty(building.GetTag("Image_Variants"), ';');
    // This also keeps the modulo below from dividing by zero.
    if (variants.empty()) return;
    const std::size_t choice = std::hash<std::string>{}(building.ID) % variants.size();
    SpriteManager::SetSprite(building.GetSkeleton().BodyObject(), variants[choice]);
}

}  // namespace

void Building::Register(Actor& owner) {
    for (const char* id : {"EnteredCell", "FirstPlacement", "GetRadialActions", "GetDecorateRadialActions"}) {
        owner.RegisterPartEvent(*this, id);
    }
}

bool Building::FireEvent(ActorEvent& event) {
    using Actions = std::vector<RadialAction>;
    const Actor& owner = ParentObject();
    if (event.ID == "EnteredCell") {
        ShowVariant(owner);
    } else if (event.ID == "FirstPlacement") {
        for (const std::string& villager : engine::SplitNonEmpty(owner.GetTag("PlacementVillagers"), ',')) {
            TownController::Instance->AddVillager(villager);
        }
    } else if (event.ID == "GetRadialActions") {
        // The sender puts a pointer to its own vector under "List", and the entries are appended
        // straight to that vector.
        BuildingMenu::AddTownActions(owner, *event.GetParameter<Actions*>("List"));
    } else if (event.ID == "GetDecorateRadialActions") {
        BuildingMenu::AddDecorateActions(owner, *event.GetParameter<Actions*>("List"));
    }
    return true;
}

void Building::UpdateOverlays(bool bFadeIn) {
    const std::string& kind = ParentObject().Blueprint;
    // The level belongs to the blueprint and not to a single building, so one lookup serves for
    // all of them.
    const int level = BuildingManager::GetBuildingLevel(kind);
    for (Actor* building : TownController::Instance->BuildingMap.Get(kind)) ShowOverlays(*building, level, bFadeIn);
}

bool PlotSlot::bEnabled() const { return Dungeon.empty() || Rules::WonDungeonOnAnyLevel(Dungeon); }

}  // namespace QuillonAdventures
