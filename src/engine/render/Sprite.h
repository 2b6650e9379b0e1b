#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Drawable.h"

namespace engine {

// One atlas picture. It covers Size() x Scale, and the object's scale comes on top of that.
class Sprite final : public Drawable {
public:
    explicit Sprite(const AtlasElement* picture = nullptr, engine::Anchor anchor = engine::Anchor::MiddleCenter);

    engine::Anchor Anchor;
    Vector2 Scale{1, 1};
    Vector2 Offset;         // moves the picture away from its anchor
    bool KeepSize = false;  // otherwise a new picture brings its own size

    const AtlasElement* Picture() const { return picture_; }
    void SetPicture(const AtlasElement* picture);  // null shows nothing

    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    void SetSize(Vector2 size) { size_ = size; }
    void SetWidth(float width) { size_.x = width; }
    void SetHeight(float height) { size_.y = height; }

    // Mirroring negates Scale, about the anchor.
    void FlipHorizontally() { Scale.x = -Scale.x; }
    void FlipVertically() { Scale.y = -Scale.y; }
    bool IsFlippedHorizontally() const { return Scale.x < 0; }

    // As new: no picture, white, unscaled, enabled.
    void Reset();

    bool IsPaintedAt(Vector2 localPoint) const;

    Rect Bounds() const override;
    void Paint(Painter& painter) const override;
    std::optional<Rect> SolidArea(const Affine& toScreen) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Sprite>(*this); }

private:
    Rect Extent() const;

    const AtlasElement* picture_ = nullptr;
    Vector2 size_;
};

}  // namespace engine
