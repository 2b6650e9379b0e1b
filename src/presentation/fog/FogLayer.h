#pragma once

#include <memory>

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "presentation/fog/Billows.h"

namespace QuillonAdventures {

class Actor;

// A seamless picture repeated over the whole level and well beyond it.
class FogLayer : public engine::Component {
public:
    static constexpr bool Passive = true;

    explicit FogLayer(Vector2i cells) : cells_(cells) {}

    void Spread(std::string_view image, Vector3 offset);
    Vector2i Cells() const { return cells_; }

    virtual void BeginLevel() {}
    virtual void CellVisChange(int /*x*/, int /*y*/, bool /*visible*/) {}
    virtual void ObjectRemoved(const Actor& /*actor*/) {}
    virtual void FrameUpdate(const std::vector<Actor*>& /*litActors*/) {}

protected:
    // A block of points, edges included.
    struct FogRect {
        int left, right, bottom, top;
    };

    virtual void OnCreate(engine::Material& /*material*/) {}

    // The level and a border around it are measured in a grid of points, four to a cell.
    static Vector2i PointsOver(Vector2i cells);
    Vector2i Points() const { return PointsOver(cells_); }
    static Vector2i PointOfCell(int x, int y);
    Vector2 WorldPositionOf(int column, int row) const;

    template <class Visit>
    void ForEachPoint(FogRect block, Visit visit) const {
        const Vector2i points = Points();
        for (int row = std::max(block.bottom, 0); row <= std::min(block.top, points.y - 1); ++row) {
            for (int column = std::max(block.left, 0); column <= std::min(block.right, points.x - 1); ++column) {
                visit(column, row);
            }
        }
    }

private:
    Vector2i cells_;
    Vector2 corner_;
};

// The sky that drifts below floating maps.
class CloudLayer final : public FogLayer {
public:
    using FogLayer::FogLayer;

    void FrameUpdate(const std::vector<Actor*>& litActors) override;
};

// A layer with holes in it: each point has an opacity of its own.
class MaskedFogLayer : public FogLayer {
public:
    // Layers that are always told the same may share their opacities: then `shared`, kept by another, has them.
    MaskedFogLayer(Vector2i cells, float opacity, std::vector<float>* shared = nullptr);

    float OpacityAt(Vector2 worldPoint) const;

    // Gives a block of four by four points that opacity, give or take a little. Blocks count from the grid's corner.
    void SetFogVertexColor(int x, int y, float opacity);
    // Back to the opacity that it was made with.
    virtual void ClearLight();

protected:
    // Lights add up, so the stored values may run past 0..1.
    std::span<const float> Opacities() const { return *opacities_; }
    float Opacity(int column, int row) const { return (*opacities_)[column + row * Points().x]; }
    void SetOpacity(int column, int row, float opacity);
    // Back to the opacity that the layer was made with, untold.
    void Restore(FogRect block);
    virtual void OnOpacityChanged(int column, int row) = 0;

private:
    const float unlitOpacity_;
    std::vector<float> ownOpacities_;  // unless shared

protected:
    std::vector<float>* const opacities_;
};

// Covers every cell until the hero has seen it.
class FogOfWarLayer final : public MaskedFogLayer {
public:
    static constexpr bool Passive = false;

    // Layers laid over the same cells at once are told of the same sights, so the later ones show the first's
    // opacities and mask, and leave the sights to it: whichever redraws first redraws the mask for all. The first takes
    // up the mask and the opacities of the last level's first layer, in the frame that cleared it, when they have the
    // same size, covered again, which costs less than painting and filling new ones whole.
    explicit FogOfWarLayer(Vector2i cells, const FogOfWarLayer* sameCells = nullptr,
                           FogOfWarLayer* lastLevels = nullptr);

    void BeginLevel() override;
    void CellVisChange(int x, int y, bool visible) override;
    void LateUpdate() override { cover_->Mask.Redraw(Opacities()); }

private:
    // The opacities and the mask drawn from them, which the first layer over the cells keeps for all.
    struct Cover {
        explicit Cover(glm::ivec2 points);

        std::vector<float> Opacities;
        Billows Mask;
    };

    FogOfWarLayer(Vector2i cells, const FogOfWarLayer* sameCells, std::unique_ptr<Cover> own);
    // The last level's cover when it spans as many points, otherwise a new one.
    static std::unique_ptr<Cover> TakeUp(FogOfWarLayer* last, Vector2i points);

    void OnCreate(engine::Material& material) override;
    void OnOpacityChanged(int column, int row) override { cover_->Mask.PointChanged({column, row}); }

    std::unique_ptr<Cover> own_;  // of the first layer, until the next level's takes it up
    Cover* const cover_;
    const bool follows_;  // another layer over the same cells keeps the cover
};

// Gloom that is lifted around actors with the tag "Lit".
class DarknessLayer final : public MaskedFogLayer {
public:
    explicit DarknessLayer(Vector2i cells);

    void ClearLight() override;
    void ObjectRemoved(const Actor& actor) override;
    void FrameUpdate(const std::vector<Actor*>& litActors) override;

private:
    struct Light {
        const Actor* Bearer;
        Vector2 Position;
        float Radius;
    };

    void OnCreate(engine::Material& material) override { material.Mask = &mask_; }
    void OnOpacityChanged(int column, int row) override;
    void Shine(const Light& light, float strength);

    std::vector<Light> lights_;
    engine::Texture mask_;
};

}  // namespace QuillonAdventures
