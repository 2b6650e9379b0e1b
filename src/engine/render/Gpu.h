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

    bool operator==(const PixelArea&) const = default;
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
    // Reads the buffer drawn on.
    Snapshot ReadBack();
    std::vector<ColorBytes> ReadPixels();  // bottom row first

    // Frames may be drawn off the screen instead, on buffers of the window's size numbered from 1, made when first
    // drawn on. 0 is the window's own.
    void DrawOn(int buffer);
    // Paints the last frame drawn again, whole, on the buffer drawn on, as if it were the next.
    void PaintAgain();
    // Copies an area of the buffer drawn on to the same place on another.
    void CopyTo(int buffer, PixelArea area);
    // Leaves the buffer drawn on holding what no frame shows, as a buffer whose pixels were lost may.
    void Spoil();

    static void Release(Texture& texture);

private:
    struct Device;

    void Upload(Texture& texture);
    void UploadReady(const Texture& awaited);
    void Bind(int unit, Texture* texture, bool repeat);
    void DrawBatch(const DrawList::Batch& batch, int endVertex);
    std::vector<PixelArea> Paint(const Changes::Areas& areas);  // none: all of it
    PixelArea PaintWhole();
    // The background, in the bytes that the parts painted again start from.
    ColorBytes Ground() const;
    std::pair<unsigned, unsigned> Buffer(int buffer);  // its frame buffer and texture

    std::unique_ptr<Device> gl_;
    Texture white_{1, 1, Texture::Filter::Point, Colors::White};
    std::vector<Texture*> resident_;
    DrawList list_, next_;  // the last frame drawn, and the one to come
    DrawList part_;         // what of it lies in the areas painted again, one after another
    struct Reaching {
        Rect Bounds;
        int FirstVertex;
        std::size_t Batch;
    };
    std::vector<Reaching> inReach_;  // the triangles of the list that reach into some area, in their order
    Color background_;
    Rect viewport_;
    bool drawn_ = false;
    Changes::Areas changed_;  // from the last frame drawn to the next
    Changes changes_;
    std::vector<std::pair<unsigned, unsigned>> buffers_;  // frame buffers and their textures
    glm::ivec2 bufferSize_{};
};

}  // namespace engine
