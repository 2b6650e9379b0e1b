#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/PieMenu.h"

namespace QuillonAdventures {

class Actor;

// The pie menu over a building.
namespace BuildingMenu {

// Asks the building's parts for entries with the event `request`, and shows them. False when there are none, or when
// this building's menu is open already.
bool Open(Actor& building, std::string_view request);

// Its information and its jobs.
void AddTownActions(const Actor& building, std::vector<RadialAction>& actions);
// Moving, levelling and deleting.
void AddDecorateActions(const Actor& building, std::vector<RadialAction>& actions);

}  // namespace BuildingMenu

}  // namespace QuillonAdventures
