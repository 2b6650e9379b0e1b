#pragma once

#include <string>
#include <string_view>

#include "frontend/debug/DebugConsole.h"

namespace QuillonAdventures {

// Files the game's commands with the scene's console.
void RegisterConsoleCommands();

// The longer commands. Each gives the console's reply.
namespace ConsoleCommands {

std::string SystemReport();
std::string MemoryReport();
std::string LootReport(const std::string& table);

// The resource of that name, or it throws.
std::string_view Resource(std::string_view name);

// Rebuilds the save as it would stand after that many steps of the campaign, keeping the difficulty and the buildings.
std::string RebuildAtStage(int stage);

}  // namespace ConsoleCommands

}  // namespace QuillonAdventures
