#pragma once

#include <span>

#include "engine/render/Gpu.h"

struct SDL_Window;

namespace engine {

// How the frames drawn on a window's back buffer reach the screen, and what the back buffer still holds when the
// next one is drawn, so that only what changed since is drawn again. The system tells through GLX or EGL,
// whichever SDL loaded for the current context.
class BackBuffer {
public:
    enum class Kind { Window, Offscreen };
    explicit BackBuffer(Kind kind);

    // The back buffer holds the frame drawn that many frames ago; 0 when its pixels are unknown.
    int Age() const;
    // Puts on the screen the frame just drawn, of which only those parts changed, unless all of it must be shown
    // again: the window was resized or its pixels lost.
    void Show(SDL_Window* window, std::span<const PixelArea> drawn, bool whole);
    // Whether the screen surely shows the last frame drawn, else that frame must be drawn again.
    bool Settled() const { return !copyParts_ || !swapped_; }

private:
    void FindGlx(void* library);
    void FindEgl(void* library);

    Kind kind_;
    bool swapped_ = false;
    // Copying parts of the back buffer to the screen leaves it as it was; a swap may leave it unknown.
    void (*copyParts_)(void*, unsigned long, int, int, int, int) = nullptr;
    void* (*glxDisplay_)() = nullptr;
    unsigned long (*glxDrawable_)() = nullptr;
    void (*glxAge_)(void*, unsigned long, int, unsigned*) = nullptr;
    void* (*eglDisplay_)() = nullptr;
    void* (*eglSurface_)(int) = nullptr;
    unsigned (*eglAge_)(void*, void*, int, int*) = nullptr;
};

}  // namespace engine
