// Reading back what a buffer holds, and keeping it as a PNG.

#include <stb/stb_image_write.h>

#include <algorithm>
#include <span>

#include "engine/base/Log.h"
#include "engine/render/GpuDevice.h"
#include "engine/render/Screen.h"

namespace engine {

// Reads from the framebuffer bound now, so DrawOn chooses which, and takes the whole window, not
// just the viewport.
std::vector<ColorBytes> Gpu::ReadPixels() {
    const Screen::Display& device = Screen::Device();
    std::vector<ColorBytes> pixels(static_cast<std::size_t>(device.PixelWidth) * device.PixelHeight);
    gl_->ReadPixels(0, 0, device.PixelWidth, device.PixelHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

Snapshot Gpu::ReadBack() { return Snapshot::Of(ReadPixels()); }

Snapshot Snapshot::Of(const std::vector<ColorBytes>& pixels) {
    Snapshot snapshot{Screen::Device().PixelWidth, Screen::Device().PixelHeight};
    if (pixels.size() != static_cast<std::size_t>(snapshot.Width) * snapshot.Height) return {};
    snapshot.Rgb.resize(pixels.size() * 3);
    std::uint8_t* out = snapshot.Rgb.data();
    // The row is lowered before the body uses it, so a height of 3 gives rows 2, 1, 0, which puts
    // the top row first. Alpha is dropped.
    for (std::size_t row = snapshot.Height; row-- > 0;) {
        for (const ColorBytes& pixel : std::span(pixels).subspan(row * snapshot.Width, snapshot.Width)) {
            out = std::copy_n(pixel.data(), 3, out);
        }
    }
    return snapshot;
}

Color Snapshot::At(int x, int y) const {
    // Rows count from the top: at a width of 10, x 3 and y 2 start at byte 69. An index past the
    // last byte throws.
    const std::uint8_t* pixel = &Rgb.at((static_cast<std::size_t>(y) * Width + x) * 3);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f};
}

void Snapshot::SavePng(const std::filesystem::path& file) const {
    // A stride of 0 tells stb that the rows are packed without gaps.
    if (!stbi_write_png(file.c_str(), Width, Height, 3, Rgb.data(), 0))
        throw Error("Could not write {}", file.string());
}

}  // namespace engine
