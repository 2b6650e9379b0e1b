#pragma once

#include <memory>
#include <span>

#include "engine/render/Gpu.h"

struct SDL_Window;

namespace engine {

// How the frames drawn on a window's back buffer reach the screen, and what the back buffer still holds when the
// next one is drawn, so that only what changed since is drawn again.
class BackBuffer {
public:
    enum class Kind { Window, Offscreen };
    // The system's, which tells through GLX or EGL, whichever SDL loaded for the current context.
    static std::unique_ptr<BackBuffer> Of(SDL_Window* window, Kind kind);

    virtual ~BackBuffer() = default;

    // The back buffer, which the next frame is drawn on, holds the frame drawn that many frames ago; 0 when its
    // pixels are unknown.
    virtual int Age() = 0;
    // Puts on the screen the frame just drawn, of which only those parts were painted, or all of it when `whole`:
    // then it must be swapped in, as after a resize or when the screen lost its pixels.
    virtual void Show(std::span<const PixelArea> drawn, bool whole) = 0;
    // Whether the screen surely shows the last frame drawn, else that frame must be drawn again.
    virtual bool ShowsLastFrame() const = 0;
    // The least time between two frames shown, in seconds: a display that waits for its refresh paces the frames
    // itself, one that takes copies would take them faster.
    virtual float ShortestFrame() const { return 0; }

protected:
    // Where parts are copied to the screen from a back buffer that holds the whole frame, one copy of the rectangle
    // around them all shows them: each copy is a round trip to the display server, while a pixel more costs it little.
    static PixelArea Around(std::span<const PixelArea> parts);
};

}  // namespace engine
