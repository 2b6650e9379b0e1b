#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

    // Of pixels read from a buffer of the window's size, bottom row first; none if they are not as many.
    static Snapshot Of(const std::vector<ColorBytes>& pixels);

    Color At(int x, int y) const;
    void SavePng(const std::filesystem::path& file) const;
};

// Whole pixels of the window, from the bottom left.
struct PixelArea {
    int X, Y, Width, Height;

    bool operator==(const PixelArea&) const = default;
};

// Draws with OpenGL ES 2 in the current context, which must outlive it. One exists at a time.
//
// Its work lies in a file for each job: the driver's functions and the shaders (GpuDevice), pictures to the card
// (GpuUploads), batches drawn (GpuBatches), frames painted in parts (GpuParts), the buffers that stand in for the
// window's (GpuStandIns) and pixels read back (GpuReadBack). This one holds what makes a frame.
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
    // Paints the frame that the scene makes now, whole and with nothing left out behind solid pictures, on the buffer
    // drawn on: what the screen should show, whatever was painted or found unchanged. Pictures that it shows and the
    // last frame did not are brought to the card; no sharper copy of a picture is taken. Says whether it painted: it
    // does not when the last one it painted, on the same buffer, was made of the very same triangles, background,
    // viewport and size, and the card has taken no pixels of any picture since, so that its pixels would be the same.
    bool PaintReference(int buffer);
    // Copies an area of the buffer drawn on to the same place on another.
    void CopyTo(int buffer, PixelArea area);
    // Leaves the buffer drawn on holding what no frame shows, as a buffer whose pixels were lost may.
    void PaintAsLost();

    static void Release(Texture& texture);

private:
    struct Device;
    // An area painted again: its whole pixels, the same in Screen units, the first of its batches in `part_`, and
    // whether it shares pixels with another.
    struct Part {
        PixelArea Pixels;
        Rect Reach;
        std::size_t FirstBatch = 0;
        bool SharesPixels = false;
    };
    struct Reaching {
        Rect Bounds;
        int FirstVertex;
        std::size_t Batch;
    };
    struct StandInBuffer {
        unsigned Frame = 0, Texture = 0;
    };

    // Pictures to the card (GpuUploads).
    void Upload(Texture& texture);
    // Of those pictures, the ones whose pixels are read and that `taken` takes go to the card, in place of any copy
    // there.
    void UploadRead(std::vector<Texture*> pictures, const std::function<bool(const Texture&)>& taken);

    // Batches (GpuBatches).
    void Bind(int unit, Texture* texture, bool repeat);
    void DrawBatch(const DrawList::Batch& batch, int endVertex);
    void DrawBatches(const DrawList& list, std::size_t first, std::size_t end);

    // The steps of making a frame (Gpu).
    void HoldWhatIsShown();
    bool TakeSharperCopiesUnshown();
    std::vector<PixelArea> Paint(const Changes::Areas& areas);  // none: all of it
    PixelArea PaintWhole(const DrawList& list, Color background);
    static ColorBytes BackgroundBytes(Color background);  // as the parts painted again start from it

    // The steps of painting in parts (GpuParts).
    std::vector<PixelArea> PaintParts(const std::vector<Rect>& areas);
    void RoundToPixels(const std::vector<Rect>& areas);
    void GatherReaching();
    void FindSharedPixels();
    void LayBackground();
    void GatherTriangles();
    void DrawParts();

    // Stand-in buffers (GpuStandIns).
    StandInBuffer StandIn(int buffer);
    void DeleteStandIns();

    static inline Gpu* current_ = nullptr;

    std::unique_ptr<Device> gl_;
    Texture white_{1, 1, Texture::Filter::Point, Colors::White};
    std::vector<Texture*> resident_;
    DrawList list_, next_;  // the last frame drawn, and the one to come
    DrawList part_;         // what of it lies in the areas painted again, one after another
    DrawList reference_;    // the frame as the scene makes it, with nothing left out
    // The last reference painted, and what else its pixels came from.
    struct Reference {
        DrawList List;
        Color Background;
        Rect Viewport;
        glm::ivec2 Size{};
        int Buffer = -1;
        int PixelsTaken = -1;

        bool operator==(const Reference&) const = default;
    };
    Reference painted_;
    int pixelsTaken_ = 0;  // counts every time that the card takes, or lets go of, any picture's pixels
    std::vector<Part> parts_;
    std::vector<Reaching> inReach_;  // the triangles of the list that reach into some part, in their order
    Color background_;
    Rect viewport_;
    bool drawn_ = false;
    Changes::Areas changed_;  // from the last frame drawn to the next
    Changes changes_;
    int changedFrames_ = 0;  // counted only for a planted fault
    std::vector<StandInBuffer> standIns_;
    glm::ivec2 standInSize_{};
};

}  // namespace engine
