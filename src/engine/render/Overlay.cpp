/*
 * Collects what components draw on the overlay as a list of quads, then paints them later in one
 * go. The Overlay functions turn callers' y-down areas over, apply the innermost Transform and
 * Clip, and append to the one `overlay` state; OverlayPass reads that state for painting, hiding
 * and input. Begin starts a pass by emptying the quads and claims, and End resets everything.
 * Claims thus stay readable between passes, until the next Begin or End.
 */
#include "engine/render/Overlay.h"

#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/NineSlice.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr Rect WholePicture{0, 0, 1, 1};

// Inside this file y runs up, as everywhere else in the engine; callers' rectangles are turned over on the way in.
Rect Upright(Rect area) { return {area.x, -area.y - area.height, area.width, area.height}; }

struct OverlayQuad {
    Affine ToScreen;
    Texture* Image;
    Rect Area, Coords;
    Color Tint;
};

struct OverlayState {
    // The base transform lifts the origin to the top of the screen. An area at y 10 and 20 high
    // becomes -30 to -10 when upright, and 738 to 758 on the screen.
    std::vector<Affine> Transforms{Affine{.Origin = {0, Screen::Height()}}};
    // Clips and claims are kept in screen space, so a later Transform does not move them.
    std::vector<Rect> Clips;
    std::vector<OverlayQuad> Quads;
    std::vector<Rect> Claimed;
    std::optional<Vector2> PressOrigin;
    bool PressedElsewhere = false;
} overlay;

Affine FromScreen() { return overlay.Transforms.back().Inverse().value_or(Affine{}); }

Rect OnScreen(Rect area) {
    const Rect shown = overlay.Transforms.back().Around(Upright(area));
    // The innermost clip is enough: Clip's constructor passes through here too, so each one is
    // already cut by those around it.
    return overlay.Clips.empty() ? shown : shown.Intersection(overlay.Clips.back());
}

void AddQuad(Texture* image, Rect area, Rect coords, Color tint) {
    if (!overlay.Clips.empty()) {
        // The clip is brought into the quad's own space, and the picture is cut in the same
        // proportion as the area. If a clip takes the left quarter of a quad, coords 0..1 become
        // 0.25..1.
        const Rect kept = area.Intersection(FromScreen().Around(overlay.Clips.back()));
        if (kept.width <= 0 || kept.height <= 0) return;
        coords = coords.Portion(area.FractionsOf(kept));
        area = kept;
    }
    // The transform is stored by value, because the Transform object that set it is gone by the
    // time of Paint.
    overlay.Quads.push_back({overlay.Transforms.back(), image, area, coords, tint});
}

}  // namespace

void OverlayPass::Begin() {
    const bool pressed = Input::MouseDown(Input::LeftButton);
    if (pressed) overlay.PressOrigin = Input::MousePosition();
    // The origin outlives the frame of the release, since Button still has to compare it then.
    if (!Input::MouseHeld(Input::LeftButton) && !Input::MouseUp(Input::LeftButton)) overlay.PressOrigin.reset();
    // This asks the claims of the last pass, as this pass has made none yet, and so must come
    // before they are cleared.
    overlay.PressedElsewhere = pressed && !Claims(Input::MousePosition());
    overlay.Quads.clear();
    overlay.Claimed.clear();
}

// Assigning a fresh state also restores the base transform. No Transform or Clip may be alive
// here, or its destructor would pop an entry that is no longer its own.
void OverlayPass::End() { overlay = {}; }

void OverlayPass::Paint(Painter& painter) {
    for (const OverlayQuad& quad : overlay.Quads) {
        painter.ToScreen = quad.ToScreen;
        painter.Use(quad.Image);
        painter.Quad(quad.Area, quad.Coords, quad.Tint);
    }
}

// Only a picture already on the card is known to be opaque: a loading screen is, after its first frame.
bool OverlayPass::Hides(const Rect& area) {
    return std::ranges::any_of(overlay.Quads, [&](const OverlayQuad& quad) {
        // One quad must do the hiding alone. A Fill has no image and does not count, nor does a
        // quad whose picture was cut by a clip or is a mere piece of its texture.
        if (!quad.Image || !quad.Image->IsOpaque() || quad.Tint.a < 1 || quad.Coords != WholePicture) return false;
        // The upright rectangle around a turned quad is larger than the quad, so it proves nothing
        // about what is covered.
        if (quad.ToScreen.X.y != 0 || quad.ToScreen.Y.x != 0) return false;
        const Rect shown = quad.ToScreen.Around(quad.Area);
        return shown.Contains(area.Min()) && shown.Contains(area.Max());
    });
}

bool OverlayPass::Claims(Vector2 screenPoint) {
    return std::ranges::any_of(overlay.Claimed, [&](const Rect& area) { return area.Contains(screenPoint); });
}

namespace Overlay {

Transform::Transform(Vector2 origin, float scale, float degrees) {
    // Callers' y runs down, so the origin's y and the turn both change sign. The outer transform
    // stands on the left and applies last. Destructors pop the newest entry, so these objects must
    // end in reverse order, as locals do.
    overlay.Transforms.push_back(overlay.Transforms.back() * Affine::Placing({origin.x, -origin.y}, scale, -degrees));
}

Transform::~Transform() { overlay.Transforms.pop_back(); }

Clip::Clip(Rect area) { overlay.Clips.push_back(OnScreen(area)); }

Clip::~Clip() { overlay.Clips.pop_back(); }

void Fill(Rect area, Color color) { AddQuad(nullptr, Upright(area), WholePicture, color); }

void Picture(Rect area, Texture& texture, Color tint) { AddQuad(&texture, Upright(area), WholePicture, tint); }

void Box(Rect area, Texture& texture, Border borders, Color tint) {
    ForEachSlice(Upright(area), {texture.Width(), texture.Height()}, borders, WholePicture,
                 [&](const Rect& piece, const Rect& coords) { AddQuad(&texture, piece, coords, tint); });
}

void Label(Rect area, std::string_view text, const TextStyle& style) {
    if (!style.Face) throw Error("The overlay label \"{}\" has no font", text);
    const Font& font = *style.Face;
    const Vector2 anchor = AnchorPoint(style.Placement);
    // The area's y runs down while the anchor's runs up, hence 1 - y: TopLeft gives the area's
    // first corner. With the origin there, the scale grows the text from its anchor. The area
    // places the text but does not cut it.
    const Transform placed(area.At({anchor.x, 1 - anchor.y}), style.Scale);
    const Rect block = AnchoredRect(style.Placement, font.Measure(text));
    const auto addLayer = [&](Font::Image Font::Glyph::*layer, Color color) {
        font.Typeset(text, block, anchor.x, [&](const Font::Glyph& glyph, Vector2 pen) {
            AddQuad(&font.Page(), (glyph.*layer).At(pen), (glyph.*layer).Coords, color);
        });
    };
    // The outlines of the whole text go in before any letter, so that no outline lies over a
    // neighbouring letter.
    if (style.Outlined) addLayer(&Font::Glyph::Outline, Colors::Black.WithAlpha(style.Tint.a));
    addLayer(&Font::Glyph::Letter, style.Tint);
}

// Without a Transform, a mouse at (100, 700) on the screen becomes (100, -68) and then (100, 68),
// which is 68 below the top.
Vector2 Pointer() { return FromScreen()(Input::MousePosition()) * Vector2{1, -1}; }

bool Hovered(Rect area) { return Input::MouseHovers() && OnScreen(area).Contains(Input::MousePosition()); }

void Claim(Rect area) { overlay.Claimed.push_back(OnScreen(area)); }

bool PressBeganIn(Rect area) { return overlay.PressOrigin && OnScreen(area).Contains(*overlay.PressOrigin); }

bool Button(Rect area) {
    // Begin empties the claims, so a button has to claim its area again in each pass, whether or
    // not it is pressed.
    Claim(area);
    return Input::MouseUp(Input::LeftButton) && PressBeganIn(area) && OnScreen(area).Contains(Input::MousePosition());
}

bool PressedElsewhere() { return overlay.PressedElsewhere; }

void EditText(std::string& text) {
    // This holds for one frame, so the caller has to keep calling while the text is being edited.
    Bindings::IgnoreKeyboardNextFrame();
    text += Input::TypedText();
    if (!Input::KeyDown(Key::Backspace)) return;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx. For "é", C3 A9, the
    // loop drops A9 and the last line drops C3, so Backspace takes a whole code point.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!text.empty() && continuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace Overlay
}  // namespace engine
