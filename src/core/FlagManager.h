#pragma once

#include <string_view>

namespace QuillonAdventures {

// Named flags that last for one scene and are never saved.
class FlagManager {
public:
    static void Init();
    static bool GetFlag(std::string_view id, bool fallback = false);
    static void SetFlag(std::string_view id, bool value);
    static void UnsetFlag(std::string_view id) { SetFlag(id, false); }
};

}  // namespace QuillonAdventures
