/*
 * Maps handler names to closures that carry out a job's effects. BuildTable composes them from
 * small factories, and Find hands JobController a pointer into the finished table. For smelting
 * and sawing, Start takes raw material, Stop gives it back and Complete pays out the product; the
 * gathering, farm and upgrade jobs have only a Complete entry.
 */
#include "town/jobs/JobHandlers.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "engine/base/Strings.h"
#include "engine/tween/Tween.h"
#include "heroes/ClassManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/effects/Temporary.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/IconFountain.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::JobHandlers {

namespace {

// Taken at the start and returned on a stop through this one number, so the two cannot drift
// apart.
constexpr int RawMaterial = 5;  // what smelting and sawing take, on top of the job's cost

Handler Always(Action effect) {
    return [effect = std::move(effect)](std::string_view) {
        effect();
        return true;
    };
}

void Announce(std::string_view text) { ViewManager::Manager->ShowDialog(text, "Job Complete"); }

Handler Gather(std::string_view resource, int amount) {
    // The view is captured, not its text, so the resource name must outlive the table. The
    // literals in BuildTable do; the same goes for the other factories that take text.
    return [=](std::string_view buildingID) {
        Rules::AddResource(resource, amount);
        // The resource is credited first and regardless; a building that cannot be found costs
        // only the icons.
        if (const Actor* building = TownController::Instance->FindBuildingByID(buildingID)) {
            ThrowResourceIcons(*building, resource, amount);
        }
        return true;
    };
}

Handler Collect(std::string_view resource, int amount, std::string_view message) {
    return Always([=] {
        Announce(message);
        Rules::AddResource(resource, amount);
    });
}

Handler Unlock(std::string_view ability, std::string_view message) {
    return Always([=] {
        Rules::SetGamestateInt(ability, 1);
        Announce(message);
    });
}

Handler TakeRawMaterial(std::string_view resource) {
    return [=](std::string_view) {
        const std::string cost = fmt::format("{}:{}", resource, RawMaterial);
        // With four Ore in hand, "Ore:5" fails the check, nothing is spent and StartJob files no
        // job.
        if (!Rules::CheckResources(cost)) return false;
        Rules::UseResources(cost);
        return true;
    };
}

Handler ReturnRawMaterial(std::string_view resource) {
    return Always([=] { Rules::AddResource(resource, RawMaterial); });
}

bool FellTree(std::string_view treeID) {
    constexpr float FallSeconds = 2;
    if (Actor* tree = TownController::Instance->FindBuildingByID(treeID)) {
        // The animation plays on a copy of the body, because the tree itself is destroyed a few
        // lines down, long before the two seconds are over.
        const engine::Object falling = tree->GetSkeleton().BodyObject().Clone();
        falling.SetName("fallingtree");
        SoundManager::PlaySound("treefall");
        engine::Tween::FadeTo(falling, 0, FallSeconds);
        engine::Tween::RotateTo(falling, {0, 0, -90}, FallSeconds);
        Temporary::Add(falling, FallSeconds);
        tree->Destroy();
    }
    Rules::AddResource("Lumber", 1);
    return true;
}

engine::StringMap<Handler> BuildTable() {
    engine::StringMap<Handler> table{
        {"CottageSoup_Start", Always([] { Log::Warning("Cottage start called!"); })},
        {"CottageSoup_Complete", Always([] {})},
        {"GatherLog_Complete", Gather("Lumber", 1)},
        {"GatherOre_Complete", Gather("Ore", 1)},
        {"GatherGold_Complete", Gather("Gold", 25)},
        {"FarmHarvest_Complete", Collect("Gold", 500, "You collected 500 gold!")},
        {"FarmPumpkin_Complete", Unlock("UA_F_Pum", "You unlocked Pumpkin Throw!")},
        {"FarmCornucopia_Complete", Unlock("UA_F_Cor", "You unlocked Cornucopia!")},
        {"FarmOxageddon_Complete", Unlock("UA_F_Ox", "You unlocked Oxageddon!")},
        {"ForgeSmelt_Start", TakeRawMaterial("Ore")},
        {"ForgeSmelt_Stop", ReturnRawMaterial("Ore")},
        {"ForgeSmelt_Complete", Collect("Ingot", 1, "You collected 1 Ingot!")},
        {"WoodmillSaw_Start", TakeRawMaterial("Lumber")},
        {"WoodmillSaw_Stop", ReturnRawMaterial("Lumber")},
        {"WoodmillSaw_Complete", Collect("Planks", 1, "You collected 1 Plank!")},
        {"TreeChop_Complete", FellTree},
    };
    for (const char* kind : {"Farm", "Inn", "Forge", "Trader", "Tower", "Mansion", "Woodmill"}) {
        // "Farm" gives "UpgradeFarm_Complete". The closure keeps the pointer by value, and it
        // points at a literal, so it outlasts the loop.
        table[fmt::format("Upgrade{}_Complete", kind)] = Always([kind] { BuildingManager::LevelUpBuilding(kind); });
    }
    for (const char* hero : {"Farmer", "Warrior", "Archer", "Thief", "Wizard", "Vampire"}) {
        // Heroes and buildings share one key pattern, so a name in both lists would let this loop
        // overwrite the building's entry.
        table[fmt::format("Upgrade{}_Complete", hero)] = Always([hero] { ClassManager::LevelUpClass(hero); });
    }
    return table;
}

}  // namespace

const Handler* Find(std::string_view name) {
    // Built on the first call and never changed afterwards, so the pointers returned stay valid.
    static const engine::StringMap<Handler> table = BuildTable();
    const auto found = table.find(name);
    return found == table.end() ? nullptr : &found->second;
}

}  // namespace QuillonAdventures::JobHandlers
