/*
 * Hands the engine the game's names, icon and callbacks, and returns its result as the exit code.
 */
#include "Game.h"
#include "engine/platform/Application.h"

int main() {
    using namespace QuillonAdventures;
    return engine::Run({.Title = std::string(GameTitle),
                        .FolderName = std::string(GameFolderName),
                        .Icon = "Images/icon",
                        .Start = OpenTitle,
                        .Check = CheckForPlay});
}
