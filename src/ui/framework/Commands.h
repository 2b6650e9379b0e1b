#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QuillonAdventures {

// A control is clickable when one of its colliders is named with a command string: "DownCommand-Wait" fires as the
// finger goes down, "Command-Back" when the finger that went down on it lets go of it without having dragged,
// "TapCommand-Buy:Sword" on the tap. "{nopunch}" before the hyphen spares the control its wobble.
enum class CommandFiring { Never, OnFingerDown, OnRelease, OnTap };
CommandFiring FiringOf(std::string_view commandString);

// What lies between the first hyphen and the next: "Buy:Sword". Empty when there is no hyphen.
std::string CommandOf(std::string_view commandString);

// The handlers of commands that nothing else took, called in the order added.
class CommandEvent {
public:
    using Handler = std::function<void(std::string_view command)>;

    // `owner` only names the handler for Remove.
    void Add(const void* owner, Handler handler);
    void Remove(const void* owner);
    void Clear() { handlers_.clear(); }
    void operator()(std::string_view command) const;

private:
    std::vector<std::pair<const void*, Handler>> handlers_;
};

}  // namespace QuillonAdventures
