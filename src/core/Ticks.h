#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Saved instants are ticks: tenths of a microsecond of local time since the start of the year 1.
namespace QuillonAdventures::Ticks {

constexpr std::int64_t PerSecond = 10'000'000;

std::int64_t Now();
inline std::int64_t InSeconds(double seconds) { return Now() + static_cast<std::int64_t>(seconds * PerSecond); }

// Nothing for text that is not an instant of the years 1 to 9999.
std::optional<std::int64_t> TryParse(std::string_view text);

}  // namespace QuillonAdventures::Ticks
