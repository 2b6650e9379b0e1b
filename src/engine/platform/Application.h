#pragma once

#include <string>

#include "engine/base/Action.h"

namespace engine {

struct Application {
    std::string Title;
    std::string FolderName;  // of the saves in the user's data folder, and of the installed resources
    std::string Icon;        // an image resource
    Action Start;            // registers the scenes and asks for the first
    Action Check;            // checks what the first scene does not need, on a thread of its own while the window opens
};

// Runs the game in a window until it quits, and gives the process's exit code.
int Run(const Application& application);

}  // namespace engine
