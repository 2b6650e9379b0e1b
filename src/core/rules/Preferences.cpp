/*
 * Answers what the player chose and what the device is like. Difficulty and handedness come from
 * the current game's save, and without a game are "Hard" and "Right"; the form factor comes from
 * the stored settings, whichever slot is played, or else from the screen.
 */
#include "core/rules/Preferences.h"

#include <cmath>

#include "core/rules/SaveSlots.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures::Rules {
namespace {

constexpr int SmallFormFactorSetting = 1;
constexpr int LargeFormFactorSetting = 2;
constexpr float LargeScreenInches = 7.5f;
constexpr float AssumedDpi = 160;

}  // namespace

// Dungeon and blueprint ids are built from this, so a damaged value must not get through.
std::string GetDifficulty() {
    const std::string saved = GetGamestateString("Difficulty");
    return saved == "Easy" || saved == "Savage" ? saved : "Hard";
}

std::string GetHandedness() { return GetGamestateString("Handedness", "Right"); }

void SetHandedness(std::string_view hand) { SetGamestateString("Handedness", hand); }

bool IsLargeFormFactor() {
    const int setting = engine::Settings::GetInt("FormFactor");
    // Any other value, such as 0, leaves the choice to the screen.
    if (setting == SmallFormFactorSetting || setting == LargeFormFactorSetting)
        return setting == LargeFormFactorSetting;

    const engine::Screen::Display& display = engine::Screen::Device();
    // A density of 0 is tested first, which keeps it out of the division. The rest compares the
    // diagonal in inches: 1200 by 1920 pixels at 240 dpi is about 9.4, so large; 1080 by 1920 at
    // 320 is about 6.9, so small.
    const bool desktop = display.Dpi == 0;
    return desktop || std::hypot(display.PixelWidth, display.PixelHeight) / display.Dpi >= LargeScreenInches;
}

float GetDPI() {
    const float dpi = engine::Screen::Device().Dpi;
    return dpi == 0 ? AssumedDpi : dpi;
}

std::string GetHealthImage(int healthType) {
    if (healthType == 1) return "AdventureUIAtlas1,CircleHalf";
    return healthType == 3 ? "AdventureUIAtlas1,HalfSquare" : "AdventureUIAtlas1,Heart";
}

std::string GetHalfHealthImage(int healthType) {
    // Types 1 and 3 show the same sprite for a half as for a whole.
    return healthType == 1 || healthType == 3 ? GetHealthImage(healthType) : "AdventureUIAtlas1,HeartHalf";
}

}  // namespace QuillonAdventures::Rules
