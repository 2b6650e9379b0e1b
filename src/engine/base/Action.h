#pragma once

#include <functional>
#include <utility>

namespace engine {

using Action = std::function<void()>;

// Empties `action` and then runs what it held, so that the callback may set its own successor.
inline void RunOnce(Action& action) {
    if (const Action taken = std::exchange(action, nullptr)) taken();
}

}  // namespace engine
