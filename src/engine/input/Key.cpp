/*
 * Turns keys into names and back through one array built from ENGINE_KEYS, in the enumeration's
 * order, so a key's value is its index.
 */
#include "engine/input/Key.h"

#include <algorithm>

namespace engine {
namespace {

#define ENGINE_KEY_NAME(name) #name,
constexpr std::string_view KeyNames[] = {ENGINE_KEYS(ENGINE_KEY_NAME)};
#undef ENGINE_KEY_NAME

}  // namespace

std::string_view KeyName(Key key) { return KeyNames[static_cast<int>(key)]; }

std::optional<Key> KeyNamed(std::string_view name) {
    const auto* found = std::ranges::find(KeyNames, name);
    if (found == std::end(KeyNames)) return std::nullopt;
    return static_cast<Key>(found - KeyNames);
}

}  // namespace engine
