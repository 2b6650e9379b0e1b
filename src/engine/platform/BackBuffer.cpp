#include "engine/platform/BackBuffer.h"

#include <SDL_video.h>

#if __has_include(<dlfcn.h>)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int GlxScreen = 0x800C, GlxBackBufferAge = 0x20F4;
constexpr int EglExtensions = 0x3055, EglDraw = 0x3059, EglBufferAge = 0x313D;

template <class Function>
Function Find([[maybe_unused]] void* library, [[maybe_unused]] const char* name) {
#if __has_include(<dlfcn.h>)
    return reinterpret_cast<Function>(dlsym(library, name));
#else
    return nullptr;
#endif
}

// A library that SDL already loaded, else none.
void* Loaded([[maybe_unused]] const char* name) {
#if __has_include(<dlfcn.h>)
    return dlopen(name, RTLD_LAZY | RTLD_NOLOAD);
#else
    return nullptr;
#endif
}

bool Names(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// What the system offers, best first: a swap with the back buffer's age, a copy of parts to the screen, a swap alone.
class SystemBackBuffer : public BackBuffer {
public:
    SystemBackBuffer(SDL_Window* window, Kind kind);

    int Age() override;
    void Show(std::span<const PixelArea> drawn, bool whole) override;
    bool ShowsLastFrame() const override { return !copyParts_ || !swapped_; }
    float ShortestFrame() const override;

private:
    void FindGlx(void* library);
    void FindEgl(void* library);

    SDL_Window* window_;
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

SystemBackBuffer::SystemBackBuffer(SDL_Window* window, Kind kind) : window_(window), kind_(kind) {
    if (kind == Kind::Offscreen) return;
    if (void* glx = Loaded("libGL.so.1")) FindGlx(glx);
    if (void* egl = Loaded("libEGL.so.1"); egl && !glxDrawable_) FindEgl(egl);
    // With an age the frames are swapped in, which waits for the display: copies are made only where it is not told.
    if (glxAge_ || eglAge_) copyParts_ = nullptr;
    Log::Info("Frames are {}", glxAge_ || eglAge_ ? "swapped in, painted again where the back buffer's age asks"
                               : copyParts_       ? "copied in parts to the screen"
                                                  : "painted whole and swapped in");
}

void SystemBackBuffer::FindGlx(void* library) {
    const auto context = Find<void* (*)()>(library, "glXGetCurrentContext");
    const auto queryContext = Find<int (*)(void*, void*, int, int*)>(library, "glXQueryContext");
    const auto extensionsOf = Find<const char* (*)(void*, int)>(library, "glXQueryExtensionsString");
    const auto display = Find<void* (*)()>(library, "glXGetCurrentDisplay");
    const auto drawable = Find<unsigned long (*)()>(library, "glXGetCurrentDrawable");
    if (!context || !queryContext || !extensionsOf || !display || !drawable || !context()) return;
    glxDisplay_ = display;
    glxDrawable_ = drawable;
    int screen = 0;
    queryContext(display(), context(), GlxScreen, &screen);
    const char* extensions = extensionsOf(display(), screen);
    if (Names(extensions, "GLX_MESA_copy_sub_buffer")) {
        // An extension's function is found through the library, which need not export it.
        using Address = void (*)();
        const auto address = Find<Address (*)(const unsigned char*)>(library, "glXGetProcAddressARB");
        const auto* name = reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA");
        copyParts_ = reinterpret_cast<decltype(copyParts_)>(address ? address(name) : nullptr);
    }
    if (Names(extensions, "GLX_EXT_buffer_age")) glxAge_ = Find<decltype(glxAge_)>(library, "glXQueryDrawable");
}

void SystemBackBuffer::FindEgl(void* library) {
    const auto display = Find<void* (*)()>(library, "eglGetCurrentDisplay");
    const auto surface = Find<void* (*)(int)>(library, "eglGetCurrentSurface");
    const auto extensionsOf = Find<const char* (*)(void*, int)>(library, "eglQueryString");
    if (!display || !surface || !extensionsOf || !surface(EglDraw)) return;
    if (!Names(extensionsOf(display(), EglExtensions), "EGL_EXT_buffer_age")) return;
    eglDisplay_ = display;
    eglSurface_ = surface;
    eglAge_ = Find<decltype(eglAge_)>(library, "eglQuerySurface");
}

int SystemBackBuffer::Age() {
    // Off the screen there is but one buffer, and so there is where copying parts leaves the frame.
    if (kind_ == Kind::Offscreen) return 1;
    if (copyParts_) return swapped_ ? 0 : 1;
    if (glxAge_) {
        unsigned age = 0;
        glxAge_(glxDisplay_(), glxDrawable_(), GlxBackBufferAge, &age);
        return static_cast<int>(age);
    }
    int age = 0;
    return eglAge_ && eglAge_(eglDisplay_(), eglSurface_(EglDraw), EglBufferAge, &age) ? age : 0;
}

void SystemBackBuffer::Show(std::span<const PixelArea> drawn, bool whole) {
    // Only a swap lets the back buffer follow the window's size, and it may leave the buffer's pixels unknown.
    swapped_ = !copyParts_ || whole;
    if (swapped_) return SDL_GL_SwapWindow(window_);
    if (drawn.empty()) return;
    const PixelArea around = Around(drawn);
    copyParts_(glxDisplay_(), glxDrawable_(), around.X, around.Y, around.Width, around.Height);
}

// A copy does not wait for the display, which may show fewer frames a second than the game would make.
float SystemBackBuffer::ShortestFrame() const {
    SDL_DisplayMode mode;
    if (!copyParts_ || SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 0;
    return 1.0f / static_cast<float>(mode.refresh_rate);
}

}  // namespace

PixelArea BackBuffer::Around(std::span<const PixelArea> parts) {
    if (parts.empty()) return {};
    int left = parts.front().X, bottom = parts.front().Y, right = left, top = bottom;
    for (const PixelArea& part : parts) {
        left = std::min(left, part.X);
        bottom = std::min(bottom, part.Y);
        right = std::max(right, part.X + part.Width);
        top = std::max(top, part.Y + part.Height);
    }
    return {left, bottom, right - left, top - bottom};
}

std::unique_ptr<BackBuffer> BackBuffer::Of(SDL_Window* window, Kind kind) {
    return std::make_unique<SystemBackBuffer>(window, kind);
}

}  // namespace engine
