#pragma once

#include <string_view>

namespace QuillonAdventures {

constexpr std::string_view GameTitle = "Quillon Adventures";
constexpr std::string_view GameFolderName = "quillon-adventures";

// Tells the engine what it needs to know of the game's files before it reads any: which attributes name an entry.
void KnowTheGamesFiles();

// Checks the files that the title needs, makes the three scenes known to the engine and asks for the title. Throws
// when a data file or a template is missing or broken.
void OpenTitle();

// Checks what only play needs, the animations and the names that the data and the code give, throwing as OpenTitle
// does. It touches no scene, so it runs on a thread of its own while the window opens, and the first frame waits
// for it.
void CheckForPlay();

// OpenTitle with CheckForPlay, one after the other.
void StartGame();

}  // namespace QuillonAdventures
