/*
 * Checks a resource name by exact, case-sensitive match and returns the table's own static text,
 * which outlives the caller's string; an unknown name throws.
 */
#include "frontend/debug/ConsoleCommands.h"

namespace QuillonAdventures {

namespace {

constexpr std::string_view ResourceNames[] = {"Gold", "Jewel", "Lumber", "Ore", "Ingot", "Planks"};

}  // namespace

std::string_view ConsoleCommands::Resource(std::string_view name) {
    for (const std::string_view resource : ResourceNames) {
        if (resource == name) return resource;
    }
    throw engine::Error("There is no resource {}; there are Gold, Jewel, Lumber, Ore, Ingot and Planks", name);
}

}  // namespace QuillonAdventures
