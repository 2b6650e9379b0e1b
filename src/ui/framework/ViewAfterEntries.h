#pragma once

#include <vector>

#include "core/Prelude.h"

namespace QuillonAdventures {

// A delayed action of a view or a control.
struct ViewAfterEntries {
    float Time = 0;  // seconds left
    engine::Action Action;
};

// Counts the list down by one frame and takes out the first action that is due, if any is.
engine::Action TakeDueAction(std::vector<ViewAfterEntries>& list);

}  // namespace QuillonAdventures
