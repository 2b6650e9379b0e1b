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
constexpr std::string_view GlxAge = "GLX_EXT_buffer_age", EglAge = "EGL_EXT_buffer_age",
                           GlxCopy = "GLX_MESA_copy_sub_buffer";

template <class Function>
Function Find(const BackBuffer::Library& library, const char* name) {
    return reinterpret_cast<Function>(library(name));
}

// The functions of a library that SDL already loaded; none if it did not.
BackBuffer::Library Loaded([[maybe_unused]] const char* name) {
#if __has_include(<dlfcn.h>)
    if (void* library = dlopen(name, RTLD_LAZY | RTLD_NOLOAD))
        return [library](const char* function) { return dlsym(library, function); };
#endif
    return {};
}

bool Names(const char* extensions, std::string_view name) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

// What any window's system does through SDL: a swap, and the display's refresh. It offers no extension.
class SdlSystem : public BackBuffer::System {
public:
    explicit SdlSystem(SDL_Window* window) : window_(window) {}

    bool Offers(std::string_view) const override { return false; }
    std::optional<int> QueryAge() override { return std::nullopt; }
    void Swap() override { SDL_GL_SwapWindow(window_); }
    void Copy(PixelArea) override {}
    int RefreshRate() const override {
        SDL_DisplayMode mode;
        return SDL_GetWindowDisplayMode(window_, &mode) == 0 ? std::max(mode.refresh_rate, 0) : 0;
    }

private:
    SDL_Window* window_;
};

class GlxSystem : public SdlSystem {
public:
    using SdlSystem::SdlSystem;
    // None unless a GLX context is current.
    static std::unique_ptr<GlxSystem> Find(SDL_Window* window, const BackBuffer::Library& library);

    bool Offers(std::string_view extension) const override {
        return (extension == GlxAge && age_) || (extension == GlxCopy && copy_);
    }
    std::optional<int> QueryAge() override {
        unsigned age = 0;
        age_(display_(), drawable_(), GlxBackBufferAge, &age);
        return static_cast<int>(age);
    }
    void Copy(PixelArea area) override { copy_(display_(), drawable_(), area.X, area.Y, area.Width, area.Height); }

private:
    void* (*display_)() = nullptr;
    unsigned long (*drawable_)() = nullptr;
    void (*age_)(void*, unsigned long, int, unsigned*) = nullptr;
    void (*copy_)(void*, unsigned long, int, int, int, int) = nullptr;
};

std::unique_ptr<GlxSystem> GlxSystem::Find(SDL_Window* window, const BackBuffer::Library& library) {
    using engine::Find;
    const auto context = Find<void* (*)()>(library, "glXGetCurrentContext");
    const auto queryContext = Find<int (*)(void*, void*, int, int*)>(library, "glXQueryContext");
    const auto extensionsOf = Find<const char* (*)(void*, int)>(library, "glXQueryExtensionsString");
    const auto display = Find<void* (*)()>(library, "glXGetCurrentDisplay");
    const auto drawable = Find<unsigned long (*)()>(library, "glXGetCurrentDrawable");
    if (!context || !queryContext || !extensionsOf || !display || !drawable || !context()) return nullptr;
    auto system = std::make_unique<GlxSystem>(window);
    system->display_ = display;
    system->drawable_ = drawable;
    int screen = 0;
    queryContext(display(), context(), GlxScreen, &screen);
    const char* extensions = extensionsOf(display(), screen);
    if (Names(extensions, GlxCopy)) {
        // An extension's function is found through the library, which need not export it.
        using Address = void (*)();
        const auto address = Find<Address (*)(const unsigned char*)>(library, "glXGetProcAddressARB");
        const auto* name = reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA");
        system->copy_ = reinterpret_cast<decltype(copy_)>(address ? address(name) : nullptr);
    }
    if (Names(extensions, GlxAge)) system->age_ = Find<decltype(age_)>(library, "glXQueryDrawable");
    return system;
}

class EglSystem : public SdlSystem {
public:
    using SdlSystem::SdlSystem;
    // None unless an EGL surface is current.
    static std::unique_ptr<EglSystem> Find(SDL_Window* window, const BackBuffer::Library& library);

    bool Offers(std::string_view extension) const override { return extension == EglAge && age_; }
    std::optional<int> QueryAge() override {
        int age = 0;
        if (!age_(display_(), surface_(EglDraw), EglBufferAge, &age)) return std::nullopt;
        return age;
    }

private:
    void* (*display_)() = nullptr;
    void* (*surface_)(int) = nullptr;
    unsigned (*age_)(void*, void*, int, int*) = nullptr;
};

std::unique_ptr<EglSystem> EglSystem::Find(SDL_Window* window, const BackBuffer::Library& library) {
    using engine::Find;
    const auto display = Find<void* (*)()>(library, "eglGetCurrentDisplay");
    const auto surface = Find<void* (*)(int)>(library, "eglGetCurrentSurface");
    const auto extensionsOf = Find<const char* (*)(void*, int)>(library, "eglQueryString");
    if (!display || !surface || !extensionsOf || !surface(EglDraw)) return nullptr;
    auto system = std::make_unique<EglSystem>(window);
    system->display_ = display;
    system->surface_ = surface;
    if (Names(extensionsOf(display(), EglExtensions), EglAge))
        system->age_ = Find<decltype(age_)>(library, "eglQuerySurface");
    return system;
}

// What the system offers, best first: a swap with the back buffer's age, a copy of parts to the screen, a swap alone.
class SystemBackBuffer : public BackBuffer {
public:
    explicit SystemBackBuffer(std::unique_ptr<System> system);

    int Age() override;
    void Show(std::span<const PixelArea> drawn, bool whole) override;
    bool ShowsLastFrame() const override { return !copies_ || !swapped_; }
    float ShortestFrame() const override;

private:
    std::unique_ptr<System> system_;
    bool ages_ = false;
    // Copying parts of the back buffer to the screen leaves it as it was; a swap may leave it unknown.
    bool copies_ = false;
    bool swapped_ = false;
};

SystemBackBuffer::SystemBackBuffer(std::unique_ptr<System> system)
    : system_(std::move(system)),
      ages_(system_->Offers(GlxAge) || system_->Offers(EglAge)),
      // With an age the frames are swapped in, which waits for the display: copies are made only where it is not told.
      copies_(!ages_ && system_->Offers(GlxCopy)) {
    Log::Info("Frames are {}", ages_     ? "swapped in, painted again where the back buffer's age asks"
                               : copies_ ? "copied in parts to the screen"
                                         : "painted whole and swapped in");
}

int SystemBackBuffer::Age() {
    if (copies_) return swapped_ ? 0 : 1;
    if (!ages_) return 0;
    return std::max(system_->QueryAge().value_or(0), 0);
}

void SystemBackBuffer::Show(std::span<const PixelArea> drawn, bool whole) {
    // Only a swap lets the back buffer follow the window's size, and it may leave the buffer's pixels unknown.
    swapped_ = !copies_ || whole;
    if (swapped_) return system_->Swap();
    if (!drawn.empty()) system_->Copy(Around(drawn));
}

// A copy does not wait for the display, which may show fewer frames a second than the game would make.
float SystemBackBuffer::ShortestFrame() const {
    const int rate = copies_ ? system_->RefreshRate() : 0;
    return rate > 0 ? 1.0f / static_cast<float>(rate) : 0;
}

// Off the screen there is but one buffer, and so it holds the last frame.
class OffscreenBackBuffer : public BackBuffer {
public:
    explicit OffscreenBackBuffer(SDL_Window* window) : window_(window) {}

    int Age() override { return 1; }
    void Show(std::span<const PixelArea>, bool) override { SDL_GL_SwapWindow(window_); }
    bool ShowsLastFrame() const override { return true; }

private:
    SDL_Window* window_;
};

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
    if (kind == Kind::Offscreen) return std::make_unique<OffscreenBackBuffer>(window);
    return Through(SystemOf(window, Loaded("libGL.so.1"), Loaded("libEGL.so.1")));
}

std::unique_ptr<BackBuffer::System> BackBuffer::SystemOf(SDL_Window* window, const Library& glx, const Library& egl) {
    std::unique_ptr<System> system;
    if (glx) system = GlxSystem::Find(window, glx);
    if (egl && !system) system = EglSystem::Find(window, egl);
    if (!system) system = std::make_unique<SdlSystem>(window);
    return system;
}

std::unique_ptr<BackBuffer> BackBuffer::Through(std::unique_ptr<System> system) {
    return std::make_unique<SystemBackBuffer>(std::move(system));
}

}  // namespace engine
