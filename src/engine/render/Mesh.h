#pragma once

#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> Vertices;
    std::vector<Vector2> Coords;  // one a vertex, 0..1 from the bottom left
    std::vector<Color> Colors;    // one a vertex, or none for white
    std::vector<int> Triangles;   // three vertex numbers each

    static MeshData Quad(Rect area);  // shows the whole texture
};

// Textured triangles, tinted by the drawable's colour.
class Mesh final : public Drawable {
public:
    explicit Mesh(MeshData data = {}, engine::Material material = {});

    engine::Material Material;

    const MeshData& Data() const { return data_; }
    MeshData& Edit();  // ask again for each change

    Rect Bounds() const override;
    void Paint(Painter& painter) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mesh>(*this); }

private:
    MeshData data_;
    mutable Rect bounds_;
    mutable bool boundsKnown_ = false;
};

}  // namespace engine
