/*
 * Measures a text when it changes and paints it in layers from back to front: shadow, outline,
 * letters. The layers share one Typeset layout, so they line up glyph by glyph.
 */
#include "engine/render/Text.h"

#include "engine/render/DrawList.h"

namespace engine {

Text::Text(const Font& font, std::string_view text) : font_(&font) { SetText(text); }

void Text::SetText(std::string_view text) {
    // The same text again costs no new measuring.
    if (text == text_) return;
    text_ = text;
    size_ = font_->Measure(text_);
}

void Text::SetGradient(Color top, Color bottom) {
    TopColor = top;
    BottomColor = bottom;
}

// The shadow and outline follow by themselves, since Paint derives their alpha from TopColor's.
void Text::SetAlpha(float alpha) { TopColor.a = BottomColor.a = alpha; }

void Text::Paint(Painter& painter) const {
    // An Align of value 1 gives 0.5, the middle.
    const float align = Align ? static_cast<int>(*Align) * 0.5f : AnchorPoint(Anchor).x;
    const auto paintLayer = [&](Font::Image Font::Glyph::*layer, Vector2 shift, Color top, Color bottom) {
        font_->Typeset(text_, Bounds(), align, [&](const Font::Glyph& glyph, Vector2 pen) {
            painter.Quad((glyph.*layer).At(pen + shift), (glyph.*layer).Coords, top, bottom);
        });
    };
    // Whatever fades the letters fades what lies behind them, and faster, so that it does not show through.
    const auto behind = [&](Color color) { return color.WithAlpha(std::min(color.a, TopColor.a * TopColor.a)); };

    painter.Use(&font_->Page());
    if (Shadowed) {
        const Vector2 drop{0, -font_->LineHeight() / 20.0f};
        // Letters at alpha 0.5 hold the shadow to 0.25 at most.
        const Color shade = behind(ShadowColor);
        // Outlined text casts the shadow of its outline, which would otherwise cover more than the
        // shadow's shape.
        paintLayer(Outlined ? &Font::Glyph::Outline : &Font::Glyph::Letter, drop, shade, shade);
    }
    if (Outlined) paintLayer(&Font::Glyph::Outline, {}, behind(OutlineColor), behind(OutlineColor));
    paintLayer(&Font::Glyph::Letter, {}, TopColor, BottomColor);
}

}  // namespace engine
