#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

// The game's clocks. All of them are fed from outside, so a test can run them at any speed.
namespace engine::Time {

float Delta();  // seconds since the last frame, times Scale()
double Now();   // the sum of all Delta()s
float RealDelta();
double Real();  // seconds since the start, whatever the scale: a stopwatch
std::int64_t FrameCount();
float FramesPerSecond();

float Scale();
void SetScale(float scale);

using WallTime = std::chrono::system_clock::time_point;
WallTime WallClock();

// For whoever drives the engine.
void Restart(std::function<WallTime()> wallClock);
void Advance(float seconds);

}  // namespace engine::Time
