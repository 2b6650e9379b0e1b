#pragma once

#include "core/Prelude.h"
#include "engine/render/Mesh.h"

// Builders of flat meshes. Those that give an object make it at the origin, with an engine::Mesh.
namespace QuillonAdventures::Geometry {

// The point of the mesh's rectangle that lies on the origin.
enum class Plane2AnchorPoint {
    TopLeft,
    TopHalf,
    TopRight,
    RightHalf,
    BottomRight,
    BottomHalf,
    BottomLeft,
    LeftHalf,
    Center
};

enum class Plane2Orientation { Horizontal, Vertical };

// Diamonds in interlocking rows, the odd ones shifted right. Each has four vertices of its own, and so its own picture.
engine::Object CreateIsoMesh(float width, float height, int widthSegments, int heightSegments, Plane2AnchorPoint anchor,
                             std::string_view name, bool addCollider);

// Shows a sprite, turned half a turn, on one diamond. The whole mesh is then painted from that sprite's atlas page.
void SetIsoMeshQuadTexture(engine::Object mesh, int widthSegments, int x, int y, std::string_view atlas,
                           std::string_view sprite);

// Diamonds that share their vertices.
engine::Object CreateIsoPlane(float width, float height, int widthSegments, int heightSegments,
                              Plane2AnchorPoint anchor, std::string_view name, bool addCollider);

// A grid that shares its vertices, with one texture stretched over it.
engine::Object CreatePlane2(float width, float length, int widthSegments, int lengthSegments, Plane2AnchorPoint anchor,
                            Plane2Orientation orientation, std::string_view name, bool addCollider);

// A square from -size to +size.
engine::MeshData CreateQuadMesh(float size);

// A grid of separate tiles, each showing the whole texture.
engine::MeshData CreatePlane(int tileHeight, int tileWidth, int gridHeight, int gridWidth);
// Its steps, each adding one tile's worth. AddTriangles gives the index of the next tile's first vertex.
void AddVertices(int tileHeight, int tileWidth, int y, int x, engine::MeshData& mesh);
int AddTriangles(int index, engine::MeshData& mesh);
void AddColors(engine::MeshData& mesh);
void AddUvs(int tileRow, float tileSizeY, float tileSizeX, engine::MeshData& mesh, int tileColumn);

}  // namespace QuillonAdventures::Geometry
