#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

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

// Draws with OpenGL ES 2 in the current context, which must outlive it. One exists at a time.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    // Paints again on the canvas what changed since the last frame, and says whether anything did.
    bool Update();
    // Puts the canvas on the screen.
    void Show();
    Snapshot ReadBack();

    static void Release(Texture& texture);

private:
    struct Device;

    void Upload(Texture& texture);
    void Bind(int unit, Texture* texture, bool repeat);
    void DrawBatch(const DrawList::Batch& batch, int endVertex);
    bool FitCanvas();
    std::optional<std::vector<Rect>> ChangedAreas() const;
    void Paint(std::span<const Rect> areas);

    std::unique_ptr<Device> gl_;
    Texture white_{1, 1, Texture::Filter::Point, Colors::White};
    std::vector<Texture*> resident_;
    DrawList list_, next_;
    Color background_;
    unsigned canvas_ = 0, canvasFrame_ = 0;
    glm::ivec2 canvasSize_{};
    bool canvasPainted_ = false;
};

}  // namespace engine
