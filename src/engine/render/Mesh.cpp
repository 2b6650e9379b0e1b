/*
 * Holds triangle data and hands it to the painter corner by corner. Edit and Bounds share a flag,
 * so the bounds are worked out again only after the data were asked for to be changed.
 */
#include "engine/render/Mesh.h"

#include <utility>
#include "engine/render/DrawList.h"

namespace engine {

MeshData MeshData::Quad(Rect area) {
    // Corners run bottom left, bottom right, top left, top right; both triangles share the
    // diagonal 1-2 and turn the same way.
    MeshData quad{.Coords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, .Triangles = {0, 1, 2, 2, 1, 3}};
    for (const Vector2& corner : quad.Coords) quad.Vertices.emplace_back(area.At(corner), 0);
    return quad;
}

Mesh::Mesh(MeshData data, engine::Material material) : Material(material), data_(std::move(data)) {}

MeshData& Mesh::Edit() {
    // The flag drops at this call, not at the later write: a reference kept past the next Bounds()
    // would change vertices behind the stored bounds.
    boundsKnown_ = false;
    return data_;
}

Rect Mesh::Bounds() const {
    if (!std::exchange(boundsKnown_, true)) bounds_ = RectAround(data_.Vertices);
    return bounds_;
}

void Mesh::Paint(Painter& painter) const {
    const auto known = [&](int index) { return index >= 0 && index < std::ssize(data_.Vertices); };
    // One bad index, or a count such as 5 that leaves a triangle unfinished, and nothing is
    // painted. The loop below relies on this when it indexes Vertices unchecked.
    if (data_.Triangles.size() % 3 != 0 || !std::ranges::all_of(data_.Triangles, known)) return;
    const Color tint = GetColor();
    painter.Use(Material);
    const ColorBytes plain = painter.Tint(tint);  // of every corner without a colour of its own
    for (const std::size_t index : data_.Triangles) {
        const Vector2 coords = index < data_.Coords.size() ? data_.Coords[index] : Vector2{};
        if (index < data_.Colors.size()) {
            painter.Corner(data_.Vertices[index], coords, data_.Colors[index] * tint);
        } else {
            painter.Corner(data_.Vertices[index], coords, plain);
        }
    }
}

}  // namespace engine
