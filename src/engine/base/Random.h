#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"

namespace engine {

// An independent sequence of random numbers, usually a static. Every stream restarts from the engine's seed and
// its own name whenever the engine is seeded, so the same seed gives the same game.
class RandomStream {
public:
    constexpr explicit RandomStream(std::string_view name) : name_(name) {}

    int Below(int low, int highExcluded);  // `low` when the range is empty
    int Between(int low, int highIncluded);
    float Range(float low, float high);
    double Unit();  // 0 <= value < 1

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Between(0, i)]);
    }

    std::uint64_t Next();

private:
    std::string_view name_;
    std::uint64_t state_ = 0;
    unsigned seeding_ = 0;
};

void SeedRandomStreams(std::uint64_t seed);

// The engine's own stream, for variation that is no part of the rules.
RandomStream& Random();
Vector3 RandomInsideUnitSphere();

// A globally unique id in its usual text form: 32 hexadecimal digits in groups of 8, 4, 4, 4 and 12 joined by "-".
std::string NewGuid();
// The same without the hyphens, so that it can travel in a command.
std::string NewGuidDigits();

// Smooth noise of about 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace engine
