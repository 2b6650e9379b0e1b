#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"

namespace engine {

// A nine-slice picture: its corners keep their size while the rest stretches.
// When the plate is smaller than its borders, they shrink in proportion.
class Plate final : public Drawable {
public:
    Plate(const AtlasElement* picture, Border borders);

    engine::Anchor Anchor = engine::Anchor::MiddleCenter;
    Border Borders;

    const AtlasElement* Picture() const { return picture_; }
    void SetPicture(const AtlasElement* picture) { picture_ = picture; }  // keeps size and borders

    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vector2 size) { size_ = size; }
    void SetWidth(float width) { size_.x = width; }
    void SetHeight(float height) { size_.y = height; }

    Rect Bounds() const override { return AnchoredRect(Anchor, size_); }
    void Paint(Painter& painter) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Plate>(*this); }

private:
    const AtlasElement* picture_;
    Vector2 size_;
};

}  // namespace engine
