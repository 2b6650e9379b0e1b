#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/Gpu.h"

struct SDL_Window;

namespace engine {

// How the frames drawn on a window's back buffer reach the screen, and what the back buffer still holds when the
// next one is drawn, so that only what changed since is drawn again.
class BackBuffer {
public:
    // The few answers that the window's system gives about its buffers, through GLX or EGL, kept apart from what is
    // made of them, so that a test can give them from a table.
    class System {
    public:
        virtual ~System() = default;
        // Whether the current context offers that extension, with its functions.
        virtual bool Offers(std::string_view extension) const = 0;
        // The back buffer's age as the system tells it; none when it does not answer.
        virtual std::optional<int> QueryAge() = 0;
        virtual void Swap() = 0;
        // Copies that area of the back buffer to the screen, which leaves the back buffer as it was.
        virtual void Copy(PixelArea area) = 0;
        // The display's refreshes a second; 0 when unknown.
        virtual int RefreshRate() const = 0;
    };

    // A library's function by its name; null where it has none.
    using Library = std::function<void*(const char* name)>;
    // The system that answers through that GLX library, or else that EGL one, whichever has a context or a surface
    // current; else SDL's, which offers no extension. A library not loaded is empty.
    static std::unique_ptr<System> SystemOf(SDL_Window* window, const Library& glx, const Library& egl);

    enum class Kind { Window, Offscreen };
    // The system's, which tells through GLX or EGL, whichever SDL loaded for the current context.
    static std::unique_ptr<BackBuffer> Of(SDL_Window* window, Kind kind);
    // Frames taken as that system answers: swapped in where it tells the back buffer's age, else copied in parts
    // where it can copy, else swapped in whole.
    static std::unique_ptr<BackBuffer> Through(std::unique_ptr<System> system);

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
