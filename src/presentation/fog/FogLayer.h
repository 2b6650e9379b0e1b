#pragma once

#include "core/Prelude.h"
#include "core/Vector2i.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace QuillonAdventures {

class Actor;

// A seamless picture repeated over the whole level and well beyond it.
class FogLayer : public engine::Component {
public:
    static constexpr bool Passive = true;

    explicit FogLayer(Vector2i cells) : Cells_(cells) {}

    void Spread(std::string_view image, Vector3 offset);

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
    Vector2i Points() const;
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
    Vector2i Cells_;
    Vector2 Corner_;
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
    MaskedFogLayer(Vector2i cells, float opacity);

    float OpacityAt(Vector2 worldPoint) const;

protected:
    void OnCreate(engine::Material& material) override;

    // Lights add up, so the stored value may run past 0..1.
    float Opacity(int column, int row) const { return Opacities_[column + row * Points().x]; }
    void SetOpacity(int column, int row, float opacity);

private:
    std::vector<float> Opacities_;
    engine::Texture Mask_;
};

// Covers every cell until the hero has seen it.
class FogOfWarLayer final : public MaskedFogLayer {
public:
    explicit FogOfWarLayer(Vector2i cells) : MaskedFogLayer(cells, 1) {}

    void BeginLevel() override;
    void CellVisChange(int x, int y, bool visible) override;

private:
    void OnCreate(engine::Material& material) override;
};

// Gloom that is lifted around actors with the tag "Lit".
class DarknessLayer final : public MaskedFogLayer {
public:
    explicit DarknessLayer(Vector2i cells) : MaskedFogLayer(cells, 0.55f) {}

    void ObjectRemoved(const Actor& actor) override;
    void FrameUpdate(const std::vector<Actor*>& litActors) override;

private:
    struct Light {
        const Actor* Bearer;
        Vector2 Position;
        float Radius;
    };

    void Shine(const Light& light, float strength);

    std::vector<Light> Lights_;
};

}  // namespace QuillonAdventures
