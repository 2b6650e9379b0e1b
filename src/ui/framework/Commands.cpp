/*
 * Reads the command strings that name colliders, telling when one fires and which command it
 * carries, and passes commands on to the registered handlers.
 */
#include "ui/framework/Commands.h"

#include <algorithm>
#include <utility>

namespace QuillonAdventures {

CommandFiring FiringOf(std::string_view commandString) {
    using enum CommandFiring;
    static constexpr std::pair<std::string_view, CommandFiring> Prefixes[] = {
        {"DownCommand", OnFingerDown}, {"Command-", OnRelease}, {"Command{", OnRelease},
        {"TapCommand-", OnTap},        {"TapCommand{", OnTap},
    };
    for (const auto& [prefix, firing] : Prefixes) {
        if (commandString.starts_with(prefix)) return firing;
    }
    return Never;
}

std::string CommandOf(std::string_view commandString) {
    // "Command{nopunch}-Back" gives "Back", as everything before the first hyphen is dropped.
    const std::size_t hyphen = commandString.find('-');
    if (hyphen == std::string_view::npos) return {};
    const std::string_view rest = commandString.substr(hyphen + 1);
    return std::string(rest.substr(0, rest.find('-')));
}

void CommandEvent::Add(const void* owner, Handler handler) { handlers_.emplace_back(owner, std::move(handler)); }

void CommandEvent::Remove(const void* owner) {
    // Searches from the back, so an owner that was added twice loses only its newest handler. An
    // unknown owner changes nothing.
    const auto last =
        std::find_if(handlers_.rbegin(), handlers_.rend(), [&](const auto& h) { return h.first == owner; });
    if (last != handlers_.rend()) handlers_.erase(std::prev(last.base()));
}

void CommandEvent::operator()(std::string_view command) const {
    // Because of the copy, a handler removed during the call may still be called this once, and
    // one added waits for the next command.
    const auto handlers = handlers_;  // one may remove itself
    for (const auto& [owner, handler] : handlers) handler(command);
}

}  // namespace QuillonAdventures
