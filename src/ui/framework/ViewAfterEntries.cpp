/*
 * Counts delayed actions down and hands them over one at a time, so two that fall due together run
 * in successive frames, in list order.
 */
#include "ui/framework/ViewAfterEntries.h"

#include <algorithm>

#include "engine/base/Time.h"

namespace QuillonAdventures {

engine::Action TakeDueAction(std::vector<ViewAfterEntries>& list) {
    for (ViewAfterEntries& entry : list) entry.Time -= engine::Time::Delta();
    const auto due = std::ranges::find_if(list, [](const ViewAfterEntries& entry) { return entry.Time <= 0; });
    if (due == list.end()) return {};
    // Taken out before the caller runs it, so the action may itself add to the list.
    engine::Action action = std::move(due->Action);
    list.erase(due);
    return action;
}

}  // namespace QuillonAdventures
