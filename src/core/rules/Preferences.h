#pragma once

#include <string>
#include <string_view>

namespace QuillonAdventures::Rules {

// "Easy", "Hard" or "Savage".
std::string GetDifficulty();

// "Left" or "Right".
std::string GetHandedness();
void SetHandedness(std::string_view hand);

// A tablet or desktop rather than a phone, unless the "FormFactor" setting says otherwise.
bool IsLargeFormFactor();
inline bool IsSmallFormFactor() { return !IsLargeFormFactor(); }
float GetDPI();
inline bool IsMobile() { return true; }

// The switches for seasonal content.
inline bool IsChristmas() { return false; }
inline bool IsMerryChristmas() { return false; }

// The sprites of a whole and a half unit of health.
std::string GetHealthImage(int healthType);
std::string GetHalfHealthImage(int healthType);

}  // namespace QuillonAdventures::Rules
