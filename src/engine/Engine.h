#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/base/Time.h"
#include "engine/render/Screen.h"

namespace engine {

// Runs the scenes, frame by frame. It needs no window: time, input and everything else from outside is handed in,
// so the same seed and input give the same game. One exists at a time, and starts in an empty scene.
class Engine {
public:
    struct Surroundings {
        std::filesystem::path ResourceFolder;
        std::filesystem::path SaveFolder;
        std::uint64_t Seed = 0;
        Screen::Display Display;
        std::function<Time::WallTime()> WallClock = std::chrono::system_clock::now;
    };

    explicit Engine(Surroundings surroundings);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Everything but drawing: a requested scene, input, start, update, routines, tweens, late update, overlay.
    void RunFrame(float seconds);

    bool QuitRequested() const;
};

// Runs `work` once the frame under way is done, after its late update, overlay and the objects it destroyed; at once
// when no frame is under way. So a change made many times in a frame can be kept once, and is kept by the frame's end.
void AtFrameEnd(std::function<void()> work);

}  // namespace engine
