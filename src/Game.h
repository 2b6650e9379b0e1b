#pragma once

#include <string_view>

namespace QuillonAdventures {

constexpr std::string_view GameTitle = "Quillon Adventures";
constexpr std::string_view GameFolderName = "quillon-adventures";

// Tells the engine what it needs to know of the game's files before it reads any: which attributes name an entry.
void KnowTheGamesFiles();

// Makes the three scenes known to the engine and asks for the title. Throws when a data file or a template is
// missing or broken.
void StartGame();

}  // namespace QuillonAdventures
