#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Drawable.h"
#include "engine/render/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// UTF-8 text in a bitmap font. It never wraps by itself; line feeds start new lines.
class Text final : public Drawable {
public:
    static constexpr Color Ink{0.2f, 0.11f, 0.22f, 1};

    explicit Text(const Font& font, std::string_view text = {});

    engine::Anchor Anchor = engine::Anchor::MiddleCenter;
    std::optional<TextAlign> Align;  // of the lines among themselves; follows the anchor when unset
    Color TopColor;
    Color BottomColor;
    bool Outlined = true;
    Color OutlineColor = Ink;
    bool Shadowed = true;
    Color ShadowColor = Ink;

    const Font& GetFont() const { return *font_; }
    const std::string& GetText() const { return text_; }
    void SetText(std::string_view text);

    // Without the object's scale.
    Vector2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }

    void SetGradient(Color top, Color bottom);
    Color GetColor() const override { return TopColor; }
    void SetColor(Color color) override { SetGradient(color, color); }
    void SetAlpha(float alpha) override;  // keeps the gradient

    Rect Bounds() const override { return AnchoredRect(Anchor, size_); }
    void Paint(Painter& painter) const override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

private:
    const Font* font_;
    std::string text_;
    Vector2 size_;
};

}  // namespace engine
