#pragma once

#include <string_view>

namespace QuillonAdventures {

// The three places where the game meets a platform's services. This build has none, so they accept and drop what
// they are told; a port fills them in without touching the callers.

class SteamManager {
public:
    static inline bool Initialized = false;  // nothing here starts a platform layer

    static void Init() {}
    static void SetAchivement(std::string_view /*id*/) {}
    static void Quit();
};

class IAPManager {
public:
    static void Init() {}
    static void Purchase(std::string_view product, int amount);  // grants nothing
};

// Event names are words joined by colons: "Quest:Goat1:Add".
class MetricsManager {
public:
    static void Init() {}
    static void LogEvent(std::string_view /*name*/) {}
    static void LogEvent(std::string_view /*name*/, float /*value*/) {}
};

}  // namespace QuillonAdventures
