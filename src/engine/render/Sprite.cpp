/*
 * Shows one atlas picture. Painting, hit testing and hiding all start from Extent, which may have
 * negative sides when mirrored, and narrow it to the part that trimming left.
 */
#include "engine/render/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

Sprite::Sprite(const AtlasElement* picture, engine::Anchor anchor) : Anchor(anchor) { SetPicture(picture); }

void Sprite::SetPicture(const AtlasElement* picture) {
    picture_ = picture;
    solid_ = picture && picture->Opaque;
    if (!KeepSize) size_ = picture ? picture->Size : Vector2{};
}

void Sprite::Reset() {
    // This has to precede SetPicture(nullptr), which would otherwise keep the old size.
    KeepSize = false;
    Enabled = true;
    Clip.reset();
    Scale = {1, 1};
    Offset = {};
    SetColor(Colors::White);
    SetPicture(nullptr);
}

// The untrimmed picture's rectangle; mirrored axes have negative extents.
Rect Sprite::Extent() const {
    const Rect area = AnchoredRect(Anchor, size_ * Scale);
    return {area.x + Offset.x, area.y + Offset.y, area.width, area.height};
}

Rect Sprite::Bounds() const {
    const Rect extent = Extent();
    // Sorting the corners gives a mirrored sprite a rectangle of positive size.
    return Rect::Between(glm::min(extent.Min(), extent.Max()), glm::max(extent.Min(), extent.Max()));
}

bool Sprite::IsPaintedAt(Vector2 localPoint) const {
    if (!picture_) return false;
    const Rect shown = Extent().Portion(picture_->Trimmed);
    // Mirroring needs no special case: with the left at 10 and a width of -20, a point at 5 gives
    // 0.25, a quarter into the picture as stored.
    const Vector2 fraction = (localPoint - shown.Min()) / shown.Size();
    if (!Rect{0, 0, 1, 1}.Contains(fraction)) return false;
    const Vector2 coords = picture_->Coords.At(fraction);
    // Texel rows count from the top, coordinates from the bottom.
    const glm::ivec2 texel = Vector2{coords.x, 1 - coords.y} * Vector2(picture_->Page->Texels());
    return picture_->Page->IsPainted(texel.x, texel.y);
}

void Sprite::Paint(Painter& painter) const {
    if (!picture_ || picture_->Coords.width == 0) return;
    painter.Use(picture_->Page);
    painter.Quad(Extent().Portion(picture_->Trimmed), picture_->Coords, GetColor());
}

// Only an upright picture is worth the question: what hides the screen is a backdrop or a curtain.
std::optional<Rect> Sprite::SolidArea(const Affine& toScreen) const {
    if (!solid_ || !picture_ || picture_->Coords.width == 0 || Alpha() < 1) return std::nullopt;
    if (picture_->Page && picture_->Page->IsDamaged()) return std::nullopt;  // left out, and drawn clear
    // Around a turned picture the upright rectangle is larger than the picture, and would count
    // things as hidden that still show.
    if (toScreen.X.y != 0 || toScreen.Y.x != 0) return std::nullopt;
    return toScreen.Around(Extent().Portion(picture_->Trimmed));
}

}  // namespace engine
