#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/render/Material.h"

namespace engine {

using ColorBytes = std::array<std::uint8_t, 4>;

inline ColorBytes Premultiplied(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // Never negative, so adding a half rounds, and faster than a call for every corner of every sprite.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

// Triangles ready for the graphics card, in the order of painting.
struct DrawList {
    struct Vertex {
        float X, Y;  // Screen units from the bottom left
        float U, V;  // 0..1 from the bottom left
        ColorBytes Tint;

        bool operator==(const Vertex&) const = default;
    };
    static_assert(sizeof(Vertex) == 4 * sizeof(float) + sizeof(ColorBytes), "compared byte for byte");
    struct Batch {
        engine::Material Material;
        float Grayscale;
        int FirstVertex;

        bool operator==(const Batch&) const = default;
    };
    // The triangles that one drawable painted, from the first of them up to the next piece.
    struct Piece {
        std::uint64_t Serial;  // of the drawable's object; 0 for the overlay
        int FirstVertex;

        bool operator==(const Piece&) const = default;
    };

    void Clear() {
        Vertices.clear();
        Batches.clear();
        Pieces.clear();
    }

    // Where the triangles of that batch end.
    int EndOfBatch(std::size_t batch) const {
        return batch + 1 < Batches.size() ? Batches[batch + 1].FirstVertex : static_cast<int>(Vertices.size());
    }

    // A new screen needs several images at once: this has them decoded side by side.
    void PrepareTextures() const;

    std::vector<Vertex> Vertices;
    std::vector<Batch> Batches;
    std::vector<Piece> Pieces;  // a frame compares with the last one drawable by drawable

    bool operator==(const DrawList&) const = default;
};

// What a Drawable paints with. It fills a DrawList, and starts a new batch only when the material changes.
class Painter {
public:
    explicit Painter(DrawList& list, float grayscale = 0) : list_(list), grayscale_(grayscale) {}

    Affine ToScreen;

    // Cuts the quads that follow to an area of the screen; none paints them whole. Set after ToScreen.
    void ClipTo(const std::optional<Rect>& screenArea) {
        if (screenArea || clip_) Cut(screenArea);  // most drawables are cut by nothing, one after another
    }

    // Most drawables paint with the material of the one before, which is settled here without a call.
    void Use(const Material& material) {
        additive_ = material.Additive;
        if (list_.Batches.empty() || list_.Batches.back().Material != material ||
            list_.Batches.back().Grayscale != grayscale_) {
            StartBatch(material);
        }
    }
    void Use(Texture* image) { Use(Material{.Image = image}); }

    void Corner(Vector2 position, Vector2 coords, Color color);  // three make a triangle
    void Corner(Vector2 position, Vector2 coords, ColorBytes tint);
    ColorBytes Tint(Color color) const;  // as a corner of that colour is painted with the material in use
    void Quad(const Rect& area, const Rect& coords, Color top, Color bottom) {
        if (clip_) {
            CutQuad(area, coords, top, bottom);
        } else {
            AddQuad(area, coords, top, bottom);
        }
    }
    void Quad(const Rect& area, const Rect& coords, Color color) { Quad(area, coords, color, color); }

private:
    void StartBatch(const Material& material);
    void Cut(const std::optional<Rect>& screenArea);
    void CutQuad(const Rect& area, const Rect& coords, Color top, Color bottom);
    void CutTurnedQuad(const Rect& area, const Rect& coords, Color top, Color bottom);
    void AddQuad(const Rect& area, const Rect& coords, Color top, Color bottom);

    DrawList& list_;
    float grayscale_;
    bool additive_ = false;
    std::optional<Rect> clip_;       // on the screen
    std::optional<Rect> localClip_;  // the same in the drawable's own space, while that is upright
};

// What lies behind solid pictures that cover the screen together, or behind a loading screen over it all, is painted
// over anyway: it is left out, and its pictures are not read, unless the frame is painted as a reference.
enum class Covered { LeftOut, Painted };

struct PlantedFaults;

// Sorts and paints what the two cameras see, and the overlay on top. Faults are planted only by a compared window.
void PaintFrame(DrawList& list, Covered covered = Covered::LeftOut, const PlantedFaults* planted = nullptr);

}  // namespace engine
