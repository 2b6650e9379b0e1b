#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Instants are wall-clock ticks (core/Ticks.h), so building goes on while the game is closed.
namespace QuillonAdventures::Rules {

// The buildings under construction, each with the instant at which it will be finished.
std::vector<std::pair<std::string, std::int64_t>> BuildingEndTimes();

void SetBuildingConstructionEnd(std::string_view id, std::int64_t end);
std::int64_t GetBuildingConstructionEnd(std::string_view id);  // 0 when it is not being built
bool BuildingBeingBuilt(std::string_view id);
std::int64_t BuildBuiltSecondsRemaining(std::string_view id);  // negative once the end has passed

// Counts the building, opens up what it leads to and, with bSound, sets off the fireworks.
void FinishBuildingConstruction(std::string_view id, bool bSound);

// The number of finished buildings, fields aside.
int TownSize();

std::string GetNextBuildingID();

// Read "BCTimes" into the table again, and write the table to it. Every change above writes it already.
void LoadBuildingStartTimes();
void SaveBuildingStartTimes();

}  // namespace QuillonAdventures::Rules
