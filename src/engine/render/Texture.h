#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

// An area of an image, given in texels from the top left, as fractions of the image from the bottom left.
inline Rect FractionOf(Vector2 image, Rect texels) {
    return {texels.x / image.x, 1 - (texels.y + texels.height) / image.y, texels.width / image.x,
            texels.height / image.y};
}

// A picture on the graphics card: either an image file, whose pixels are read when first drawn, or a canvas that
// the game paints. Pointers to loaded textures are good for the whole run.
class Texture {
public:
    enum class Filter { Smooth, Point };

    static Texture* Find(std::string_view resourcePath);  // null when there is no such image
    static Texture& Load(std::string_view resourcePath);  // throws instead
    // `texels` is the size that the file must have, where that is known (an atlas gives its pages'): a file of
    // another size is left out, and one left out keeps that size.
    static Texture& LoadFile(const std::filesystem::path& file, float scale, glm::ivec2 texels = {0, 0});
    static std::vector<const Texture*> AllLoaded();

    // A canvas, filled with `fill`. Own it through Make or in a component.
    Texture(int width, int height, Filter filter, Color fill = Colors::Clear);
    // A damaged file is told of once and shows nothing, as large as it should have been where that is known.
    Texture(std::filesystem::path file, float scale, glm::ivec2 texels = {0, 0});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    std::string Name() const { return file_.stem().string(); }
    float Width() const { return texels_.x / scale_; }  // in units, however sharp the file is
    float Height() const { return texels_.y / scale_; }
    glm::ivec2 Texels() const { return texels_; }
    bool IsDamaged() const { return damaged_; }

    // For a canvas; (0, 0) is the bottom left and points outside are ignored. Only changed rows are uploaded.
    void SetPixel(int x, int y, Color color);
    // Paints texels of row `y` eastwards from `x`, as many as there are colours.
    void SetPixels(int x, int y, std::span<const Color> colors);
    // The same from premultiplied bytes, four to a texel.
    void SetTexels(int x, int y, std::span<const std::uint8_t> bytes);
    void Fill(Color color);

    // Whether anything is painted at that texel of an image file, counted from the top left.
    bool IsPainted(int x, int y);

    // Starts to read an image file's pixels on another thread, unless they are there or on their way.
    // `texelsPerPixel` is the least that the file gives for each pixel where it is drawn: where the card would read the
    // half-size mipmap anyway, every other texel is enough, and a quarter of the memory. Drawn larger later, it is read
    // again whole, once the pictures that frames wait for are read. `mostTexelsPerPixel` is the most, where it is drawn
    // smallest: while the card reads the whole picture everywhere, it needs no mipmaps, which take a third more. A
    // frame that draws it smaller has it taken off the card and read again with them, and waits for that, so that no
    // frame is painted without the mipmaps that it reads. A copy held halved always has its mipmaps.
    void Prepare(float texelsPerPixel, float mostTexelsPerPixel);
    // The game draws this picture over the screen and never small, as a backdrop: it takes no mipmaps, which would
    // cost a third more. Told before it is first drawn.
    void SetBackdrop() { backdrop_ = true; }

    bool IsHalved() const { return halved_ && gpuName_ != 0; }        // whether every other texel is what is held
    bool IsMipmapped() const { return mipmapped_ && gpuName_ != 0; }  // or never drawn small enough to need them
    bool Prepared() const {
        return file_.empty() || damaged_ || (prepared_.valid() ? mipmapping_ : gpuName_ != 0 && !halved_ && mipmapped_);
    }
    // Whether every texel of the file, as held on the card now, is opaque.
    bool IsOpaque() const { return opaque_ && gpuName_ != 0; }
    bool IsHeld() const { return gpuName_ != 0 || prepared_.valid(); }  // on the card or on its way there
    // Waits until the pixels being read on another thread are read, if any are.
    void AwaitPrepared() {
        Await();
        if (prepared_.valid()) prepared_.wait();
    }

    // The game is done with the picture, as with a curtain that has opened: its pixels go with the first frame that
    // does not show it. Shown again, it is read again.
    void LetGo();
    // Once a frame, after `drawn_` is set on every picture that the frame shows: frees the pixels of those let go
    // that it does not show, and of those that no frame has shown for a long while, unless they are small.
    static void UnloadUnused();
    // Frees the pixels of every image file, so that a new scene never holds the last one's pictures beside its own.
    static void UnloadImages();
    // A new scene is set up: of the pictures that the last one held, those that its first frame does not show go
    // with that frame, before any picture of its own is read, and those that it shows stay, to be read no more.
    static void LeaveScene();

private:
    friend class Gpu;

    using Mipmaps = std::vector<Bitmap>;
    // Decoded pixels on their way to the card. Until they are there, or dropped, they hold back the next picture.
    struct Decoded {
        class Waiting {
        public:
            Waiting() = default;
            explicit Waiting(std::size_t bytes);
            Waiting(Waiting&& other) noexcept : bytes_(std::exchange(other.bytes_, 0)) {}
            Waiting& operator=(Waiting&&) = delete;
            ~Waiting();

        private:
            std::size_t bytes_ = 0;
        };

        Mipmaps Levels;
        Waiting Held;
    };

    static std::vector<Texture*> All();
    bool IsReady() const;  // whether prepared pixels wait to be uploaded
    void Await();          // a frame waits for the pixels being read, which go ahead of any that wait for the card

    // A damaged file, which from then on shows nothing: told once, why followed by what follows.
    void LeaveOut(std::string_view why);

    Bitmap Decode() const;
    Decoded DecodeMipmaps(bool halved, bool mipmapped, bool sharper) const;
    void AddMipmaps(Mipmaps& mipmaps) const;
    void Read(bool halved, bool mipmapped);
    void Unload();

    std::filesystem::path file_;
    float scale_ = 1;
    glm::ivec2 texels_;
    Filter filter_ = Filter::Smooth;
    std::vector<std::uint8_t> canvas_;
    int firstDirtyRow_ = 0, endDirtyRow_ = 0;
    std::vector<bool> painted_;
    std::future<Decoded> prepared_;
    // Both are guarded by the decoders' lock, as the reading thread looks at them.
    bool awaited_ = false;    // a frame waits for the copy on its way
    bool abandoned_ = false;  // the copy on its way is no longer wanted
    unsigned gpuName_ = 0;
    bool halved_ = false;      // what the graphics card holds
    bool mipmapped_ = false;   // the same, and true of a picture that never takes mipmaps
    bool mipmapping_ = false;  // whether the copy on its way goes to the card with mipmaps
    bool opaque_ = false;      // of the copy on the card
    bool drawn_ = false;       // shown in the frame being made
    bool letGo_ = false;
    bool lastScene_ = false;  // held by the last scene, and not yet shown in the new one
    int framesUnshown_ = 0;
    bool damaged_ = false;
    bool backdrop_ = false;
};

}  // namespace engine
