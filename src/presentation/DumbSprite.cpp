/*
 * Sizes a centred quad to a loaded image and tints it; LoadImage must come before the colour
 * calls, which need its mesh.
 */
#include "presentation/DumbSprite.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace QuillonAdventures {

void DumbSprite::LoadImage(std::string_view imagePath) {
    engine::Texture& image = engine::Texture::Load(imagePath);
    Width = static_cast<int>(image.Width());
    Height = static_cast<int>(image.Height());

    auto& quad = Owner().GetOrAdd<engine::Mesh>();
    quad.Edit() = engine::MeshData::Quad(AnchoredRect(engine::Anchor::MiddleCenter, {Width, Height}));
    quad.Material = engine::Material::Load("Materials/Texture");
    // Set after the material is assigned, since that assignment replaces the image along with the
    // rest.
    quad.Material.Image = &image;
    quad.SetColor(Colors::White);
    Owner().SetName(fmt::format("_sprite_{}", imagePath));
}

Color DumbSprite::GetColor() const { return Owner().Require<engine::Mesh>().GetColor(); }

void DumbSprite::SetColor(Color color) { Owner().Require<engine::Mesh>().SetColor(color); }

}  // namespace QuillonAdventures
