/*
 * Keeps a table of building ids and the ticks at which they will be finished, held in memory and
 * mirrored in one gamestate string. Setting a time and finishing a building both write the table
 * back at once, and loading replaces it from the saved string. Nothing here watches the clock: the
 * caller compares the times and calls FinishBuildingConstruction, which drops the timer, raises
 * the saved count for that kind of building and unlocks what depends on it. TownSize later adds up
 * those counts.
 */
#include "core/rules/Construction.h"

#include "core/Actor.h"
#include "core/Ticks.h"
#include "core/rules/Dice.h"
#include "core/rules/SavedList.h"
#include "heroes/ClassManager.h"
#include "presentation/ParticleManager.h"
#include "town/TownController.h"
#include "town/map/TownMap.h"

namespace QuillonAdventures::Rules {
namespace {

using EndTime = std::pair<std::string, std::int64_t>;

constexpr std::string_view EndTimesKey = "BCTimes";
constexpr float QuietSecondsAfterBuilding = 3;

// What finishing a building opens up.
constexpr std::pair<std::string_view, std::string_view> BuildingsOpened[] = {
    {"Cottage", "U_Farm"}, {"Farm", "U_Woodmill"}, {"Farm", "U_Forge"},   {"Farm", "U_Inn"},
    {"Farm", "U_Trader"},  {"Farm", "U_Field"},    {"Trader", "U_Tower"}, {"Trader", "U_Mansion"},
};
constexpr std::pair<std::string_view, const char*> ClassesOpened[] = {
    {"Inn", "Thief"}, {"Forge", "Warrior"}, {"Woodmill", "Archer"}, {"Mansion", "Vampire"}, {"Tower", "Wizard"},
};

// An entry needs exactly two fields and a readable tick count; anything else gives no entry.
std::optional<EndTime> ReadEndTime(const std::vector<std::string>& fields) {
    const std::optional<std::int64_t> end = fields.size() == 2 ? Ticks::TryParse(fields[1]) : std::nullopt;
    if (!end) return std::nullopt;
    return EndTime{fields[0], *end};
}

// Has to join with the same '=' that EndTimes splits on: id "7" ending at tick 5000 becomes
// "7=5000".
std::string WriteEndTime(const EndTime& entry) { return fmt::format("{}={}", entry.first, entry.second); }

SavedList<EndTime> EndTimes(EndTimesKey, '=', ReadEndTime, WriteEndTime);

// Runs through both tables to the end, because one kind can open several things: a Farm sets five
// keys. Finishing a second Farm just sets them to 1 again.
void OpenWhatFollows(std::string_view finished) {
    for (const auto& [kind, key] : BuildingsOpened) {
        if (kind == finished) SetGamestateInt(key, 1);
    }
    for (const auto& [kind, heroClass] : ClassesOpened) {
        if (kind == finished) ClassManager::UnlockClass(heroClass);
    }
}

void SetOffFireworks(const Actor& building) {
    constexpr int Sparks = 40;
    constexpr Vector3 Lift{0, 0, -300};
    constexpr Vector3 Gravity{0, -1800, 0};
    building.PlaySound("victory1");
    for (int i = 0; i < Sparks; ++i) {
        // Angle and speed come from the stream that the rules roll on, so the 40 sparks use up 80
        // draws and shift the rolls that follow.
        const auto angle = static_cast<float>(Random(45, 135));
        const auto speed = static_cast<float>(Random(700, 1000));
        ParticleManager::AddProjectile("dararazoz_animation,spells_fireball_fireball_top",
                                       building.WorldPosition() + Lift, angle, speed, Gravity, 1, 0, 1);
    }
}

}  // namespace

std::vector<std::pair<std::string, std::int64_t>> BuildingEndTimes() { return EndTimes.Entries(); }

void SetBuildingConstructionEnd(std::string_view id, std::int64_t end) {
    // An id that already has a timer gets its time changed in place, which keeps one entry for
    // each id.
    if (EndTime* entry = EndTimes.Find(&EndTime::first, id)) {
        entry->second = end;
    } else {
        EndTimes.Entries().emplace_back(id, end);
    }
    SaveBuildingStartTimes();
}

std::int64_t GetBuildingConstructionEnd(std::string_view id) {
    const EndTime* entry = EndTimes.Find(&EndTime::first, id);
    return entry ? entry->second : 0;
}

// Stays true after the end time has passed, until FinishBuildingConstruction removes the entry.
bool BuildingBeingBuilt(std::string_view id) { return EndTimes.Find(&EndTime::first, id) != nullptr; }

// The division drops the fraction towards zero, so 2.5 seconds left gives 2, and 0 spans the last
// part of a second before the end and the first part after it. An id without a timer counts from
// tick 0 and so comes out far below zero.
std::int64_t BuildBuiltSecondsRemaining(std::string_view id) {
    return (GetBuildingConstructionEnd(id) - Ticks::Now()) / Ticks::PerSecond;
}

// The timer goes even when its building is missing, so that a damaged save is not finished again every frame.
void FinishBuildingConstruction(std::string_view id, bool bSound) {
    const TownController* town = TownController::Instance;
    Actor* building = town ? town->Map->BuildingsByID.Get(id) : nullptr;
    if (building) {
        TownController::DelayQuestComplete = QuietSecondsAfterBuilding;
        building->SetColor(Colors::White);
        building->FireEvent("FirstPlacement");
        // The key is made from the blueprint's name, "Count_Farm" for a Farm, and TownSize builds
        // the same keys.
        AddGamestateInt("Count_" + building->Blueprint, 1);
        OpenWhatFollows(building->Blueprint);
    } else {
        Log::Warning("There is no building {} to finish", id);
    }
    // The id is copied because it may be a view of a string in this very table, and erase_if moves
    // those strings about while it compares.
    std::erase_if(EndTimes.Entries(), [finished = std::string(id)](const EndTime& e) { return e.first == finished; });
    SaveBuildingStartTimes();
    if (building && bSound) SetOffFireworks(*building);
}

int TownSize() {
    int size = 0;
    for (const char* kind : {"Farm", "Inn", "Trader", "Woodmill", "Tower", "Forge", "Mansion", "Cottage"}) {
        size = SaturatedSum(size, GetGamestateInt(fmt::format("Count_{}", kind)));
    }
    return size;
}

// Returns the counter as it stood and then moves it on: with "_BID" at 7 the result is "7" and 8
// is left for the next building.
std::string GetNextBuildingID() {
    const int id = GetGamestateInt("_BID");
    AddGamestateInt("_BID", 1);
    return std::to_string(id);
}

void LoadBuildingStartTimes() { EndTimes.Load(); }

void SaveBuildingStartTimes() {
    EndTimes.Save();
    Log::Info("Saving {}", GetGamestateString(EndTimesKey));
}

}  // namespace QuillonAdventures::Rules
