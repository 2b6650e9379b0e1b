#pragma once

#include <optional>

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Base of all that is drawn. An object has at most one. Changes show at once: there is nothing to commit.
// Drawables sort by their object's world z; at equal z the later-made object is on top.
class Drawable : public Component {
public:
    static constexpr bool Passive = true;

    bool Enabled = true;
    // In world units. What lies outside is not painted: upright pictures and texts are cut at its edges, and a
    // turned one is left out only when it lies wholly outside. Meshes and lines are not cut.
    std::optional<Rect> Clip;

    // The tint; for a text, reading gives the top colour and writing sets both.
    virtual Color GetColor() const { return color_; }
    virtual void SetColor(Color color) { color_ = color; }
    float Alpha() const { return GetColor().a; }
    virtual void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    virtual Rect Bounds() const = 0;  // in the object's own space, so without the object's scale

    virtual void Paint(Painter& painter) const = 0;

    // Whether it paints no clear or translucent texel, so that what lies behind it may need no drawing; known from
    // its picture.
    bool Solid() const { return solid_; }
    // The upright screen area that it covers with solid colour, painted through that transform, if any. Asked only
    // when it is solid.
    virtual std::optional<Rect> SolidArea([[maybe_unused]] const Affine& toScreen) const { return std::nullopt; }

    // Sorts as if it stood at this world z.
    virtual float Depth(float objectZ) const { return objectZ; }

protected:
    bool solid_ = false;

private:
    Color color_;
};

// Sets the alpha of everything drawn by the object and by all below it.
void SetTreeAlpha(Object object, float alpha);

}  // namespace engine
