/*
 * Keeps one set of clocks for the whole process, which stand still between calls of Advance, so
 * all code within a frame reads the same times.
 */
#include "engine/base/Time.h"

#include "engine/base/Math.h"

namespace engine::Time {
namespace {

struct Clocks {
    std::function<WallTime()> Wall = std::chrono::system_clock::now;
    float Scale = 1, Delta = 0, RealDelta = 0, SmoothedDelta = 1 / 60.0f;
    double Now = 0, Real = 0;
    std::int64_t Frames = 0;
} clocks;

}  // namespace

float Delta() { return clocks.Delta; }
double Now() { return clocks.Now; }
float RealDelta() { return clocks.RealDelta; }
double Real() { return clocks.Real; }
std::int64_t FrameCount() { return clocks.Frames; }
float FramesPerSecond() { return 1 / clocks.SmoothedDelta; }
float Scale() { return clocks.Scale; }
void SetScale(float scale) { clocks.Scale = scale; }
WallTime WallClock() { return clocks.Wall(); }

// Replaces the whole set, so the scale also returns to 1.
void Restart(std::function<WallTime()> wallClock) { clocks = {.Wall = std::move(wallClock)}; }

void Advance(float seconds) {
    clocks.RealDelta = seconds;
    clocks.Delta = seconds * clocks.Scale;
    // Uses the unscaled time, so slow motion does not change the frame rate shown. One frame of
    // 0.1 s moves 1/60 to about 0.0208, or 48 frames per second.
    clocks.SmoothedDelta = Lerp(clocks.SmoothedDelta, seconds, 0.05f);
    clocks.Real += clocks.RealDelta;
    clocks.Now += clocks.Delta;
    ++clocks.Frames;
}

}  // namespace engine::Time
