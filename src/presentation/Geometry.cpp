/*
 * Fills vertex, coordinate and triangle lists for flat grids of rectangles or diamonds. The
 * segmented object builders turn the anchor into a bottom left corner, lay out vertices row by row
 * from there and hand the finished mesh to a new object. Triangles name vertices by their place in
 * the list, so each index formula depends on the order in which its builder adds them.
 * SetIsoMeshQuadTexture leans on that order too, to find one diamond again in a mesh from
 * CreateIsoMesh.
 */
#include "presentation/Geometry.h"

#include <array>

#include "engine/scene/Collider.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures::Geometry {
namespace {

// Bottom left, bottom right, top right, top left. AddVertices and AddUvs walk the same order,
// which pairs each corner with its texture coordinate, and AddTriangles counts on it.
constexpr std::array<Vector2, 4> TileCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

// Where the bottom left corner of a rectangle lies when its anchor is on the origin.
Vector2 CornerOf(Vector2 size, Plane2AnchorPoint anchor) {
    // In the order of Plane2AnchorPoint, whose value is the index. For TopRight and a size of 10
    // by 4, {1, 1} gives a corner of (-10, -4), which puts the top right on the origin.
    static const std::array<Vector2, 9> anchors{
        {{0, 1}, {0.5f, 1}, {1, 1}, {1, 0.5f}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.5f}, {0.5f, 0.5f}}};
    return -anchors.at(static_cast<std::size_t>(anchor)) * size;
}

void AddVertex(engine::MeshData& mesh, Vector3 position, Vector2 coords) {
    mesh.Vertices.push_back(position);
    mesh.Coords.push_back(coords);
}

void AddTriangles(engine::MeshData& mesh, std::initializer_list<int> corners) {
    mesh.Triangles.insert(mesh.Triangles.end(), corners);
}

engine::Object MeshObject(engine::MeshData mesh, std::string_view name, bool addCollider) {
    const engine::Object object = engine::Object::Create(name);
    object.Add<engine::Mesh>(std::move(mesh));
    if (addCollider) object.Add<engine::Collider>();
    return object;
}

}  // namespace

engine::Object CreateIsoMesh(float width, float height, int widthSegments, int heightSegments, Plane2AnchorPoint anchor,
                             std::string_view name, bool addCollider) {
    const Vector2 corner = CornerOf({width, height}, anchor);
    const Vector2 segments(widthSegments, heightSegments);
    const Vector2 half = Vector2(width, height) / segments / 2.0f;
    const std::array<Vector2, 4> topLeftRightBottom{{{0, half.y}, {-half.x, 0}, {half.x, 0}, {0, -half.y}}};

    engine::MeshData mesh;
    for (int y = 0; y < heightSegments; ++y) {
        for (int x = 0; x < widthSegments; ++x) {
            // Rows rise by half a diamond and odd rows move right by half of one, so they
            // interlock: with half.x at 1, row 0 has centres 0, 2 and 4 from the corner and row 1
            // has them at 1, 3 and 5.
            const Vector2 center = corner + half * Vector2(2 * x + y % 2, y + 1);
            const int first = static_cast<int>(mesh.Vertices.size());
            // All four vertices get the same coordinate, so a diamond samples a single point until
            // SetIsoMeshQuadTexture spreads a picture over it.
            for (const Vector2& point : topLeftRightBottom)
                AddVertex(mesh, {center + point, 0}, Vector2(x, y) / segments);
            AddTriangles(mesh, {first, first + 1, first + 2, first + 1, first + 3, first + 2});
        }
    }
    return MeshObject(std::move(mesh), name.empty() ? "IsoPlane" : name, addCollider);
}

void SetIsoMeshQuadTexture(engine::Object object, int widthSegments, int x, int y, std::string_view atlas,
                           std::string_view sprite) {
    const engine::AtlasElement& picture = SpriteManager::GetPicture(atlas, sprite);
    const Vector2 min = picture.Coords.Min(), max = picture.Coords.Max(), middle = picture.Coords.Center();

    auto& mesh = object.Require<engine::Mesh>();
    std::vector<Vector2>& coords = mesh.Edit().Coords;
    // Diamonds are counted along the rows, four vertices each, so widthSegments must be the value
    // the mesh was made with. At 5 across, diamond (2, 1) begins at 4 * 7 = 28.
    const std::size_t first = 4 * static_cast<std::size_t>(x + widthSegments * y);
    coords.at(first) = {middle.x, min.y};
    coords.at(first + 1) = {max.x, middle.y};
    coords.at(first + 2) = {min.x, middle.y};
    coords.at(first + 3) = {middle.x, max.y};
    mesh.Material.Image = picture.Page;
}

engine::Object CreateIsoPlane(float width, float height, int widthSegments, int heightSegments,
                              Plane2AnchorPoint anchor, std::string_view name, bool addCollider) {
    const Vector2 corner = CornerOf({width, height}, anchor);
    const Vector2 segments(widthSegments, heightSegments);
    const Vector2 half = Vector2(width, height) / segments / 2.0f;
    const int stride = widthSegments + 1;

    engine::MeshData mesh;
    // A diamond reaches over three rows of vertices, hence two more rows than there are rows of
    // diamonds.
    for (int row = 0; row < heightSegments + 2; ++row) {
        for (int i = 0; i < stride; ++i) {
            AddVertex(mesh, {corner + half * Vector2(2 * i - row % 2, row), 0}, Vector2(i, row) / segments);
        }
    }
    for (int row = 0; row < heightSegments; ++row) {
        for (int i = 0; i < widthSegments; ++i) {
            // Odd rows lie half a diamond to the left, so their bottom vertex is one further
            // along. With a stride of 4, row 1 and i 0 give bottom 5, left 8, right 9 and top 13.
            const int bottom = row * stride + i + row % 2, left = (row + 1) * stride + i, top = bottom + 2 * stride;
            AddTriangles(mesh, {bottom, left, left + 1, left, top, left + 1});
        }
    }
    return MeshObject(std::move(mesh), name.empty() ? "IsoPlane" : name, addCollider);
}

engine::Object CreatePlane2(float width, float length, int widthSegments, int lengthSegments, Plane2AnchorPoint anchor,
                            Plane2Orientation orientation, std::string_view name, bool addCollider) {
    const Vector2 size(width, length);
    const Vector2 corner = CornerOf(size, anchor);
    const int stride = widthSegments + 1;

    engine::MeshData mesh;
    for (int j = 0; j <= lengthSegments; ++j) {
        for (int i = 0; i <= widthSegments; ++i) {
            const Vector2 coords = Vector2(i, j) / Vector2(widthSegments, lengthSegments);
            const Vector2 p = corner + size * coords;
            AddVertex(mesh, orientation == Plane2Orientation::Vertical ? Vector3(p, 0) : Vector3(p.x, 0, p.y), coords);
            // The last column and row only close the grid; no cell begins there.
            if (i == widthSegments || j == lengthSegments) continue;
            const int here = j * stride + i, above = here + stride;
            AddTriangles(mesh, {here, above, here + 1, above, above + 1, here + 1});
        }
    }
    return MeshObject(std::move(mesh), name.empty() ? "Plane" : name, addCollider);
}

engine::MeshData CreateQuadMesh(float size) { return engine::MeshData::Quad({-size, -size, 2 * size, 2 * size}); }

engine::MeshData CreatePlane(int tileHeight, int tileWidth, int gridHeight, int gridWidth) {
    engine::MeshData mesh;
    int index = 0;
    for (int column = 0; column < gridWidth; ++column) {
        for (int row = 0; row < gridHeight; ++row) {
            // These steps belong together: each tile adds four entries to each per-vertex list,
            // and index moves on by the same four.
            AddVertices(tileHeight, tileWidth, row, column, mesh);
            index = AddTriangles(index, mesh);
            AddColors(mesh);
            AddUvs(0, 1, 1, mesh, 0);
        }
    }
    return mesh;
}

void AddVertices(int tileHeight, int tileWidth, int y, int x, engine::MeshData& mesh) {
    for (const Vector2& corner : TileCorners) {
        mesh.Vertices.emplace_back((Vector2(x, y) + corner) * Vector2(tileWidth, tileHeight), 0);
    }
}

int AddTriangles(int index, engine::MeshData& mesh) {
    AddTriangles(mesh, {index + 2, index + 1, index, index, index + 3, index + 2});
    return index + static_cast<int>(TileCorners.size());
}

void AddColors(engine::MeshData& mesh) {
    constexpr Color slate{0.2f, 0.3f, 0.4f, 0.9f};
    mesh.Colors.insert(mesh.Colors.end(), TileCorners.size(), slate);
}

void AddUvs(int tileRow, float tileSizeY, float tileSizeX, engine::MeshData& mesh, int tileColumn) {
    for (const Vector2& corner : TileCorners) {
        // Sizes are fractions of the texture: column 1 at a width of 0.25 covers 0.25 to 0.5.
        mesh.Coords.push_back((Vector2(tileColumn, tileRow) + corner) * Vector2(tileSizeX, tileSizeY));
    }
}

}  // namespace QuillonAdventures::Geometry
