/*
 * Converts the wall clock to local-time ticks and accepts saved ticks only within the supported
 * years.
 */
#include "core/Ticks.h"

#include <chrono>
#include <ctime>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"

namespace QuillonAdventures::Ticks {
namespace {

constexpr std::int64_t UnixEpoch = 62'135'596'800 * PerSecond;
constexpr std::int64_t Year10000 = 315'537'897'600 * PerSecond;

}  // namespace

std::int64_t Now() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, PerSecond>>;
    const engine::Time::WallTime now = engine::Time::WallClock();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The clock counts from 1970 in UTC, so the epoch moves the origin and tm_gmtoff adds the
    // zone: two hours ahead adds 72,000,000,000 ticks. Being local, the result can step back when
    // daylight saving ends.
    return UnixEpoch + std::chrono::duration_cast<Tick>(now.time_since_epoch()).count() + local.tm_gmtoff * PerSecond;
}

std::optional<std::int64_t> TryParse(std::string_view text) {
    const std::optional<std::int64_t> ticks = engine::TryParseLong(text);
    // Zero is accepted; Year10000 itself is not.
    return ticks && *ticks >= 0 && *ticks < Year10000 ? ticks : std::nullopt;
}

}  // namespace QuillonAdventures::Ticks
