#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Changes.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture read back from the screen.
struct Snapshot {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Rgb;  // top row first

    Color At(int x, int y) const;
    void SavePng(const std::filesystem::path& file) const;
};

// Whole pixels of the window, from the bottom left.
struct PixelArea {
    int X, Y, Width, Height;
};

// Draws with OpenGL ES 2 in the current context, which must outlive it. One exists at a time.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // Makes the next frame ready, and says whether it differs from the last one drawn.
    bool Changed();
    // Draws that frame on the back buffer, which holds the one drawn that many frames before, or is unknown at 0.
    // Gives the parts of the window that it drew.
    std::vector<PixelArea> Draw(int backBufferAge);
    Snapshot ReadBack();

    static void Release(Texture& texture);

private:
    struct Device;

    void Upload(Texture& texture);
    void UploadReady(const Texture& awaited);
    void Bind(int unit, Texture* texture, bool repeat);
    void DrawBatch(const DrawList::Batch& batch, int endVertex);
    std::vector<PixelArea> Paint(const Changes::Areas& areas);  // none: all of it

    std::unique_ptr<Device> gl_;
    Texture white_{1, 1, Texture::Filter::Point, Colors::White};
    std::vector<Texture*> resident_;
    DrawList list_, next_;      // the last frame drawn, and the one to come
    DrawList part_;             // what of it lies in the areas painted again, one after another
    std::vector<Rect> bounds_;  // around each of its triangles
    Color background_;
    Rect viewport_;
    bool drawn_ = false;
    bool paintingWhole_ = false;
    Changes::Areas changed_;  // from the last frame drawn to the next
    Changes changes_;
};

}  // namespace engine
