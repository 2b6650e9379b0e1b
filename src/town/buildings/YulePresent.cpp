/*
 * Answers the opening of a present by choosing at random among the sets that are still unfound,
 * unlocking every piece of the chosen set and announcing it. A set is a comma list, and AnyOfSet
 * puts either of two questions to its pieces: is one unlocked, or does one stand in the town. One
 * piece is enough in both cases, so a pair such as the two hedges counts once.
 */
#include "town/buildings/YulePresent.h"

#include <algorithm>
#include <array>

#include "core/Actor.h"
#include "core/PartRegistry.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Strings.h"
#include "town/TownController.h"
#include "town/buildings/BuildingManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

REGISTER_PART(YulePresent);

namespace {

// The array's size comes from SetCount. A ninth set without raising it does not compile, while a
// missing one would leave an empty entry at the end.
constexpr std::array<std::string_view, YulePresent::SetCount> PresentSets{
    "YuleOak",
    "YulePine",
    "YuleJuniper",
    "YuleDecoratedJuniper",
    "YuleSpruce",
    "YuleSnowman",
    "YuleHedgeRight,YuleHedgeLeft",
    "YuleBenchLeft,YuleBenchRight",
};

bool AnyOfSet(std::string_view set, bool (*test)(std::string_view building)) {
    return std::ranges::any_of(engine::Split(set, ','), test);
}

bool StandsInTown(std::string_view building) {
    // With no town controller nothing counts as standing, so PresentsBuilt gives 0.
    return TownController::Instance && TownController::Instance->FindBuilding(building);
}

void AnnounceDecoration(const std::string& building) {
    constexpr float Delay = 1.25f;
    const ActorBlueprint* blueprint = ActorFactory::GetBlueprint(building);
    // The pieces are unlocked by now, so a missing blueprint costs only the dialog.
    if (!blueprint) return;
    (*ViewManager::Manager)["Dungeon"].After(Delay, [blueprint] {
        ViewManager::Manager->ShowDecorateDialog(blueprint->Name, blueprint->GetTag("DisplayName"));
    });
}

}  // namespace

std::vector<std::string> YulePresent::BuildPresentList(bool bAll) {
    std::vector<std::string> sets;
    for (const std::string_view set : PresentSets) AddPresent(set, sets, bAll);
    return sets;
}

void YulePresent::AddPresent(std::string_view buildings, std::vector<std::string>& presents, bool bAll) {
    if (bAll || !AnyOfSet(buildings, BuildingManager::IsBuildingUnlocked)) presents.emplace_back(buildings);
}

int YulePresent::PresentsBuilt() {
    return std::ranges::count_if(PresentSets, [](std::string_view set) { return AnyOfSet(set, StandsInTown); });
}

void YulePresent::Register(Actor& owner) { owner.RegisterPartEvent(*this, "BumpedOpen"); }

bool YulePresent::FireEvent(ActorEvent& event) {
    if (event.ID != "BumpedOpen") return true;
    const std::vector<std::string> unfound = BuildPresentList(false);
    // Once each set has an unlocked piece there is nothing left to give, and Pick is not called on
    // an empty list.
    if (unfound.empty()) return true;
    const std::vector<std::string> buildings = engine::Split(Rules::Pick(unfound), ',');
    for (const std::string& building : buildings) BuildingManager::UnlockBuilding(building);
    // A pair is announced by its first piece alone: YuleHedgeRight speaks for both hedges.
    AnnounceDecoration(buildings.front());
    return true;
}

}  // namespace QuillonAdventures
