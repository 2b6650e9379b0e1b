#include "engine/platform/Window.h"

#include <SDL.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/BackBuffer.h"
#include "engine/platform/KeptBuffers.h"
#include "engine/render/Bitmap.h"
#include "engine/storage/Files.h"

#ifdef __SANITIZE_ADDRESS__
// Once the graphics driver is unloaded, what it rightly still holds looks leaked.
extern "C" int dlclose(void*) { return 0; }

// A library that the GL driver loads gets its thread-local block from malloc. Our compiler's sanitizer runtime guesses
// the bounds of such a block as a thread first uses it: when the block starts 16 bytes past a page, it reads the
// allocator's header in front of it as the size and start that an old C library kept there, and the leak check at
// exit dies scanning that made-up range, after the program has run well. Where the block lands moves with every
// allocation before it (the driver's thread for each core, the length of the arguments), so each machine has its own
// few runs that die. With the C library we build on, the guess yields no other range, and the leak check finds those
// blocks anyway, as allocations of the dynamic loader that it holds reachable and scans. So the runtime is told not
// to watch for them, and every leak of ours is still reported. ASAN_OPTIONS, read after these, can say otherwise.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace engine {
namespace {

constexpr int SmallestWidth = 640, SmallestHeight = 400;

[[noreturn]] void FailToOpen() { throw Error("Could not open a window with OpenGL ES 2: {}", SDL_GetError()); }

}  // namespace

Window::Video::Video(Kind kind) {
    if (kind != Kind::Visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The screen is never narrower than 4:3, so a device that turns shows the game on its side, filling the display,
    // rather than in a strip across an upright one. A window that is taller than wide shows it whole, as wide as it is.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen();

    // Without a display SDL falls back on drawing to nowhere, and the game would run unseen.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("Could not open a window: there is no display");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, int width, int height, Kind kind)
    : kind_(kind),
      video_(kind),
      window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
              SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
    if (!context_) FailToOpen();
    if (kind == Kind::Visible) {
        SDL_SetWindowMinimumSize(window_.get(), SmallestWidth, SmallestHeight);
        FitOnDesk();
    }
    SDL_GL_SetSwapInterval(1);
    gpu_ = std::make_unique<Gpu>();
    if (kind == Kind::Compared) {
        auto kept = std::make_unique<KeptBuffers>(*gpu_);
        keptBuffers_ = kept.get();
        backBuffer_ = std::move(kept);
    } else {
        backBuffer_ = BackBuffer::Of(window_.get(),
                                     kind == Kind::Visible ? BackBuffer::Kind::Window : BackBuffer::Kind::Offscreen);
    }
    const char* whole = std::getenv("QUILLON_WHOLE_FRAMES");
    wholeFrames_ = whole && std::string_view(whole) != "0";
    if (wholeFrames_) Log::Info("QUILLON_WHOLE_FRAMES is set: every frame is painted whole and swapped in");
}

Window::~Window() = default;

// A window larger than the desk would lose its edges, so it shrinks to fit, keeping its shape.
void Window::FitOnDesk() {
    constexpr float RoomForFrame = 0.92f;
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.get()), &desk) != 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    if (width <= 0 || height <= 0) return;
    const float scale = std::min({1.0f, RoomForFrame * desk.w / width, RoomForFrame * desk.h / height});
    if (scale >= 1) return;
    SDL_SetWindowSize(window_.get(), static_cast<int>(width * scale), static_cast<int>(height * scale));
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

Screen::Display Window::Display() const {
    Screen::Display display;
    SDL_GL_GetDrawableSize(window_.get(), &display.PixelWidth, &display.PixelHeight);
    return display;
}

bool Window::IsMinimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Window::SetIcon(const std::filesystem::path& png) {
    std::optional<Bitmap> pixels;
    try {
        // The display takes texels as they are stored, not premultiplied.
        pixels = Bitmap::FromPng(Files::Read(png, Files::Kind::Picture), png.string(), {0, 0}, false);
    } catch (const Error& error) {
        Log::Error("{}, so it is left out", error.what());
        return;
    }
    const int width = pixels->Size().x, height = pixels->Size().y;
    // A display takes an icon in one request, whose size it bounds (X refuses one of about 2000 pixels square), and
    // shows it far smaller anyway.
    constexpr int LargestIcon = 256;
    const float scale = std::min(1.0f, static_cast<float>(LargestIcon) / std::max(width, height));
    const int iconWidth = std::max(1, static_cast<int>(width * scale)),
              iconHeight = std::max(1, static_cast<int>(height * scale));
    std::vector<unsigned char> scaled(4 * iconWidth * iconHeight);
    stbir_resize_uint8_srgb(pixels->Texel(0, 0), width, height, 0, scaled.data(), iconWidth, iconHeight, 0, 4, 3, 0);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(scaled.data(), iconWidth, iconHeight, 32, iconWidth * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window_.get(), width, height);
    // As the system tells of the new size, the window's pixels are gone.
    Invalidate();
}

Vector2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
}

Vector2 Window::ToScreen(Vector2 windowPoint) const {
    const Vector2 fraction = windowPoint / Size();
    const Vector2 pixel =
        Vector2{fraction.x, 1 - fraction.y} * Vector2{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    const Rect viewport = Screen::Viewport();
    return (pixel - viewport.Min()) / viewport.Size() * Screen::Size();
}

void Window::TakeFramesThrough(std::unique_ptr<BackBuffer> backBuffer) {
    backBuffer_ = std::move(backBuffer);
    keptBuffers_ = nullptr;
    lost_ = true;
}

float Window::ShortestFrame() const { return backBuffer_->ShortestFrame(); }

bool Window::Present() {
    if (!gpu_->Changed() && !lost_ && !wholeFrames_ && backBuffer_->ShowsLastFrame()) return false;
    Show(Draw());
    return true;
}

Snapshot Window::Capture() {
    gpu_->Changed();
    const std::vector<PixelArea> drawn = Draw();
    Snapshot frame = gpu_->ReadBack();
    Show(drawn);
    return frame;
}

// The back buffer is made ready however the frame is painted.
std::vector<PixelArea> Window::Draw() {
    // Off the screen the system keeps the window's buffer at the size it was made with, while a buffer of the
    // game's own follows the window's size.
    if (kind_ == Kind::Offscreen) gpu_->DrawOn(1);
    const int age = backBuffer_->Age();
    return gpu_->Draw(lost_ || wholeFrames_ ? 0 : age);
}

void Window::Show(std::span<const PixelArea> drawn) {
    backBuffer_->Show(drawn, lost_ || wholeFrames_);
    lost_ = false;
}

}  // namespace engine
