#pragma once

#include <string_view>

namespace QuillonAdventures {

class Actor;

// Throws the icons of a resource ("Gold", "Jewel", "Lumber" or "Ore") up from an actor.
void ThrowResourceIcons(const Actor& source, std::string_view resource, int count);
// Empty for any other resource.
std::string_view TownResourceIcon(std::string_view resource);

}  // namespace QuillonAdventures
