#pragma once

#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Font;
class Texture;
}  // namespace engine

// Immediate-mode drawing over everything else, from Component::OnOverlay (once a frame).
// Screen units from the top left, y down.
namespace engine::Overlay {

// Moves and scales what is drawn while it lives, on top of any outer one.
class Transform {
public:
    explicit Transform(Vector2 origin, float scale = 1, float degrees = 0);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
};

// Confines what is drawn, and the buttons, while it lives.
class Clip {
public:
    explicit Clip(Rect area);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
};

struct TextStyle {
    const Font* Face = nullptr;
    Color Tint;
    Anchor Placement = Anchor::TopLeft;  // within the label's rectangle
    float Scale = 1;
    bool Outlined = false;
};

void Fill(Rect area, Color color);
void Picture(Rect area, Texture& texture, Color tint = {});
void Box(Rect area, Texture& texture, Border borders, Color tint = {});  // nine-slice
void Label(Rect area, std::string_view text, const TextStyle& style);    // line feeds only; it does not wrap

// The pointer in the present Transform's space.
Vector2 Pointer();
bool Hovered(Rect area);

// A press that begins in a claimed area belongs to the overlay: the scene gets no gesture from it, nor the wheel.
void Claim(Rect area);
// Claims the area, draws nothing, and is true when a press that began in it is let go in it.
bool Button(Rect area);
bool PressBeganIn(Rect area);  // true from that frame until the one in which it is let go
bool PressedElsewhere();       // a press began in this frame, outside every claimed area

// Applies this frame's typing and Backspace to `text`. Until a frame passes without a call, keys trigger no
// bindings; Input's raw key tests still work.
void EditText(std::string& text);

}  // namespace engine::Overlay
