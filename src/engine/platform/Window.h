#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Gpu.h"
#include "engine/render/Screen.h"

struct SDL_Window;

namespace engine {

class BackBuffer;
class KeptBuffers;

// A window with its graphics context. Throws when the machine cannot give one.
class Window {
public:
    // Compared is off the screen too, on kept buffers that stand in for each way a display may take frames.
    enum class Kind { Visible, Offscreen, Compared };

    Window(const std::string& title, int width, int height, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Screen::Display Display() const;
    bool IsMinimised() const;
    void SetIcon(const std::filesystem::path& png);

    // Gives the window another size in place, as a person may: what it showed is lost, and the next frame is drawn
    // whole at the size that Display then tells.
    void Resize(int width, int height);

    // From the window's own coordinates to Screen units.
    Vector2 ToScreen(Vector2 windowPoint) const;
    Vector2 Size() const;

    // Shows the frame, unless nothing on it changed since the last one shown; says whether it did.
    bool Present();
    // The system may have lost what was shown: the next Present draws it all again.
    void Invalidate() { lost_ = true; }
    // Shows the frame and reads it back.
    Snapshot Capture();

    // Every frame painted and shown whole, for a display whose driver misbehaves otherwise. QUILLON_WHOLE_FRAMES=1
    // sets it for the game.
    void SetWholeFrames(bool whole) { wholeFrames_ = whole; }
    // The least time between two frames shown, in seconds.
    float ShortestFrame() const;
    // A Compared window's buffers, else none.
    KeptBuffers* Kept() const { return keptBuffers_; }
    // From now on frames are taken through that back buffer, as on a system that answers as it does.
    void TakeFramesThrough(std::unique_ptr<BackBuffer> backBuffer);

private:
    void FitOnDesk();
    std::vector<PixelArea> Draw();
    void Show(std::span<const PixelArea> drawn);

    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Kind kind_;
    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    std::unique_ptr<Gpu> gpu_;
    std::unique_ptr<BackBuffer> backBuffer_;
    KeptBuffers* keptBuffers_ = nullptr;  // the back buffer's, in a Compared window
    bool lost_ = true;                    // what the window shows, as at first
    bool wholeFrames_ = false;
};

}  // namespace engine
