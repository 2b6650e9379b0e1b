/*
 * Keeps an event's parameters as a list searched from the front, in which setting a known name
 * overwrites its value in place. That is how a handler's change reaches the sender.
 */
#include "core/ActorEvent.h"

namespace QuillonAdventures {

void ActorEvent::SetParameter(std::string_view name, EventValue value) {
    for (auto& [key, existing] : parameters_) {
        if (key != name) continue;
        existing = std::move(value);
        return;
    }
    parameters_.emplace_back(name, std::move(value));
}

int ActorEvent::GetIntParameter(std::string_view name) const { return GetParameter<int>(name); }

std::string ActorEvent::GetStringParameter(std::string_view name) const { return GetParameter<std::string>(name); }

// The pointer leads into the vector, so adding a parameter can invalidate it.
const EventValue* ActorEvent::Find(std::string_view name) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace QuillonAdventures
