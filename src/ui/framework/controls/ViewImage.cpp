/*
 * Puts pictures on screen as controls and keeps each control's size in step with its picture in a
 * way that suits the source. Sprites come from SpriteManager, plain images take their size from
 * the loaded texture, and backdrops either stretch to the screen on layout or repeat as a tiled
 * mesh. The picture is held under the element key "ButtonFace", which the setters look up on each
 * call.
 */
#include "ui/framework/controls/ViewImage.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {

// The delegated constructor runs with scale 1 and so records the unscaled size. The scale is then
// set on the sprite alone: a sprite 100 wide at 0.5 is drawn 50 wide, while Width stays 100.
ViewImage::ViewImage(std::string_view sprite, ViewControlAnchor anchor, Vector3 offset, float scale, bool reusable)
    : ViewImage(sprite, engine::Anchor::MiddleCenter, anchor, offset, reusable) {
    Element("ButtonFace").SetName(fmt::format("ViewImageFace: {}", sprite));
    Sprite().Scale = {scale, scale};
}

ViewImage::ViewImage(std::string_view sprite, engine::Anchor imageAnchor, ViewControlAnchor anchor, Vector3 offset,
                     bool reusable, float scale, std::string_view command, bool collidable)
    : ViewControl(anchor, offset),
      Command(command.empty() ? fmt::format("ViewImage:{}", sprite) : command),
      image_(sprite),
      reusable_(reusable) {
    // Reusable wins over collidable: asking for both gives a reusable sprite from the plain call.
    const engine::Object face = collidable && !reusable
                                    ? SpriteManager::CreateCollidableSprite(sprite, imageAnchor, false)
                                    : SpriteManager::CreateSprite(sprite, imageAnchor, reusable);
    AddElement("ButtonFace", face).SetName(Command);
    face.SetLocalScale({scale, scale, 1});
    Width = Sprite().Width() * scale;
    Height = Sprite().Height() * scale;
}

engine::Sprite& ViewImage::Sprite() const { return Element("ButtonFace").Require<engine::Sprite>(); }

ViewImage& ViewImage::SetImage(std::string_view sprite) {
    SetImageNoSize(sprite);
    Width = Sprite().Width();
    Height = Sprite().Height();
    return *this;
}

// Leaves Width and Height as they were, unlike SetImage.
ViewImage& ViewImage::SetImageNoSize(std::string_view sprite) {
    image_ = sprite;
    SpriteManager::SetSprite(Element("ButtonFace"), image_);
    return *this;
}

// The new scale replaces the old one, so repeated calls do not compound. A 40 by 20 sprite at 2
// and 1.5 makes the control 80 by 30.
ViewImage& ViewImage::SetScale(float x, float y) {
    Sprite().Scale = {x, y};
    Width = Sprite().Width() * x;
    Height = Sprite().Height() * y;
    return *this;
}

ViewImage& ViewImage::SetSize(float width, float height) {
    Sprite().SetSize({width, height});
    Width = width;
    Height = height;
    return *this;
}

ViewImage& ViewImage::Turn(float degrees) {
    Element("ButtonFace").SetLocalAngles({0, 0, degrees});
    return *this;
}

void ViewImage::DestroyElements() {
    // A reusable face must be released before the base class destroys the elements, while it can
    // still be found here.
    if (const engine::Object face = Elements.Get("ButtonFace"); face && reusable_) SpriteManager::ReleaseSprite(face);
    ViewControl::DestroyElements();
}

DumbImageControl::DumbImageControl(std::string_view image, ViewControlAnchor anchor, Vector3 offset)
    : ViewControl(anchor, offset), Command(fmt::format("ViewImage:{}", image)), image_(image) {
    AddElement("ButtonFace", SpriteManager::CreateDumbSprite(image));
    TakeImageSize();
}

void DumbImageControl::SetImage(std::string_view image) {
    if (image == image_) return;
    SpriteManager::SetSprite(Element("ButtonFace"), image);
    // Stored before measuring, because TakeImageSize loads the texture that image_ names.
    image_ = image;
    TakeImageSize();
}

void DumbImageControl::TakeImageSize() {
    const engine::Texture& texture = engine::Texture::Load(image_);
    Width = texture.Width();
    Height = texture.Height();
}

ViewBackground::ViewBackground(std::string_view sprite, float depth, float alpha)
    : ViewControl(MidCenter, {0, 0, depth + 5}), Alpha(alpha) {
    constexpr Vector2 EnoughTiles{400, 400};
    // A comma marks an atlas and sprite pair such as "TownUIAtlas1,icon_coin". A name without one,
    // such as "Images/UI/bg_tile_light", is loaded as a plain image and tiled, and then alpha is
    // stored but not applied to the face.
    const bool inAtlas = engine::Contains(sprite, ",");
    const engine::Object face = inAtlas ? SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter, false)
                                        : CreateTiledImage(sprite, EnoughTiles);
    AddElement("ButtonFace", face).SetName("___back");
    face.SetTag(NoTweenTag);
    if (inAtlas) SetAlpha(face, alpha);
    Width = 1024;
    Height = 768;
    Layout();
}

ViewBackground::ViewBackground(std::string_view sprite, int width, int height, float alpha)
    : ViewControl(MidCenter, {0, 0, 250}), Alpha(alpha) {
    const engine::Object face = SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter, false);
    AddElement("ButtonFace", face).SetName("___back");
    SetAlpha(face, alpha);
    Width = width;
    Height = height;
    auto& picture = face.Require<engine::Sprite>();
    picture.KeepSize = true;
    picture.SetSize({Width, Height});
}

void ViewBackground::SetImage(std::string_view sprite) {
    SpriteManager::SetSprite(Element("ButtonFace"), sprite);
    // The new sprite has to be stretched over the screen again.
    Layout();
}

void ViewBackground::Layout() {
    // A tiled backdrop is built on a mesh, so when no Sprite is found its size is left alone.
    if (auto* sprite = Element("ButtonFace").Get<engine::Sprite>()) sprite->SetSize({ScreenWidth(), ScreenHeight()});
}

engine::Object CreateTiledImage(std::string_view image, Vector2 repeats) {
    const engine::Object tiles = SpriteManager::CreateDumbSprite(image);
    // Scaling the object and tiling its texture by the same numbers keeps each repeat at the
    // image's own size: with 400 by 400, the object is 400 times as wide and shows 400 copies
    // across.
    tiles.SetLocalScale({repeats, 1});
    engine::Material& material = tiles.Require<engine::Mesh>().Material;
    material.Repeat = true;
    material.Tiling = repeats;
    return tiles;
}

}  // namespace QuillonAdventures
