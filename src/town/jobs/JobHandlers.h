#pragma once

#include <functional>
#include <string_view>

// What jobs do. A handler is named by a job's "Handler" entry followed by "Start", "Stop" or "Complete".
namespace QuillonAdventures::JobHandlers {

// Only a Start handler's answer counts: false refuses the job.
using Handler = std::function<bool(std::string_view buildingID)>;

const Handler* Find(std::string_view name);

}  // namespace QuillonAdventures::JobHandlers
