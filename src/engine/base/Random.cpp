/*
 * Draws repeatable random numbers from named streams, and makes ids and noise. A stream derives
 * its state from the master seed and its own name, so draws from one do not shift another.
 * Reseeding only raises a counter, which a stream compares at its next draw. The noise uses
 * neither seed nor stream: a point has the same value in every run.
 */
#include "engine/base/Random.h"

#include <fmt/core.h>

#include <array>

namespace engine {
namespace {

std::uint64_t masterSeed = 0;
unsigned seedings = 1;

// The finaliser of SplitMix64.
std::uint64_t Scramble(std::uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

// Each corner of the noise's grid points one of sixteen ways.
float GradientAt(Vector2 corner, Vector2 point) {
    constexpr int Ways = 16;
    static const std::array<Vector2, Ways> gradients = [] {
        std::array<Vector2, Ways> ways;
        for (std::uint64_t i = 0; i < Ways; ++i) {
            const float angle = i * (Pi / 8);
            ways[i] = {std::cos(angle), std::sin(angle)};
        }
        return ways;
    }();
    // Going through int lets negative corners wrap (-1 becomes 0xFFFFFFFF), and the unsigned type
    // keeps a negative row from spilling into the column's half of the key.
    const auto column = static_cast<std::uint32_t>(static_cast<int>(corner.x));
    const auto row = static_cast<std::uint32_t>(static_cast<int>(corner.y));
    return glm::dot(gradients[Scramble(std::uint64_t{column} << 32 | row) % Ways], point - corner);
}

// The remainder of a draw divided by a count, which draws by a small count reckon by multiplying with the count's
// reciprocal, kept to 128 bits: that is exact for every draw and several times faster than a division.
#ifdef __SIZEOF_INT128__
using Wide = unsigned __int128;
constexpr std::uint64_t SmallestCount = 2, LargestSmallCount = 256;
constexpr auto Reciprocals = [] {
    std::array<Wide, LargestSmallCount + 1> reciprocals{};
    for (std::uint64_t count = SmallestCount; count <= LargestSmallCount; ++count) {
        // Rounded up on purpose: for draw 7 and count 3, a reciprocal rounded down would end just
        // below 1 and yield 0 instead of 1.
        reciprocals[count] = ~Wide{0} / count + 1;
    }
    return reciprocals;
}();

std::uint64_t Remainder(std::uint64_t draw, std::uint64_t count) {
    if (count < SmallestCount || count > LargestSmallCount) return draw % count;
    // Overflow drops the whole quotient and keeps the fraction: 7 / 3 leaves about a third, and
    // times 3 that gives 1. The product with the count exceeds 128 bits, hence the two halves with
    // a carry.
    const Wide fraction = Reciprocals[count] * draw;  // of a whole that is 2^128
    const Wide low = Wide{static_cast<std::uint64_t>(fraction)} * count;
    return static_cast<std::uint64_t>(((fraction >> 64) * count + (low >> 64)) >> 64);
}
#else
std::uint64_t Remainder(std::uint64_t draw, std::uint64_t count) { return draw % count; }
#endif

}  // namespace

void SeedRandomStreams(std::uint64_t seed) {
    masterSeed = seed;
    ++seedings;
}

std::uint64_t RandomStream::Next() {
    // Compares and records the seeding in one step, so the state is rebuilt once per seeding.
    if (std::exchange(seeding_, seedings) != seedings) {
        state_ = Scramble(masterSeed);
        for (const char c : name_) state_ = Scramble(state_ + c);
    }
    return Scramble(state_ += 0x9E3779B97F4A7C15);
}

int RandomStream::Between(int low, int highIncluded) {
    if (highIncluded < low) return low;
    // In 64 bits because the full int range holds 2^32 values. For 1 to 6 the count is 6, and a
    // draw of 20 leaves 2, giving 3.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highIncluded} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Remainder(Next(), count)));
}

int RandomStream::Below(int low, int highExcluded) {
    // An empty range returns `low` without advancing the stream; a range of one value still uses
    // up a draw.
    return highExcluded <= low ? low : Between(low, highExcluded - 1);
}

// The top 53 bits fill a double exactly, so the result stays below 1. Range's cast to float can
// round it up to 1.
double RandomStream::Unit() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

float RandomStream::Range(float low, float high) { return Lerp(low, high, static_cast<float>(Unit())); }

RandomStream& Random() {
    static RandomStream stream("engine");
    return stream;
}

Vector3 RandomInsideUnitSphere() {
    while (true) {
        // Points of the cube outside the sphere are redrawn, which keeps the spread even; the
        // number of draws therefore varies.
        const Vector3 point{Random().Range(-1, 1), Random().Range(-1, 1), Random().Range(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

// A random id of version 4: its thirteenth digit is 4 and its seventeenth one of 8, 9, a and b.
std::string NewGuid() {
    // A stream of its own, so that making ids leaves the draws of Random() unchanged.
    static RandomStream stream("guid");
    const std::uint64_t high = (stream.Next() & ~0xf000ULL) | 0x4000ULL;
    const std::uint64_t low = (stream.Next() & ~(0x3ULL << 62)) | (0x2ULL << 62);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xffff,
                       low >> 48, low & 0xffff'ffff'ffffULL);
}

std::string NewGuidDigits() {
    std::string id = NewGuid();
    std::erase(id, '-');
    return id;
}

float PerlinNoise(float x, float y) {
    const Vector2 point{x, y}, cell = glm::floor(point), t = point - cell;
    // Runs from 0 to 1 with no slope at either end, so neighbouring cells join without a crease.
    const Vector2 blend = t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    const auto row = [&](float dy) {
        return Lerp(GradientAt(cell + Vector2{0, dy}, point), GradientAt(cell + Vector2{1, dy}, point), blend.x);
    };
    // The blend of unit gradients stays within about 0.707 of 0, so this scales it to 0..1; grid
    // corners give 0.5.
    return 0.5f + Lerp(row(0), row(1), blend.y) / std::numbers::sqrt2_v<float>;
}

}  // namespace engine
