/*
 * Lays a black background over the otherwise empty view, makes the view current and only then
 * fades the black in over three seconds.
 */
#include "ui/dungeon/ViewBlank.h"

#include "engine/tween/Tween.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {

void ViewBlank::FadeToBlack() {
    constexpr float Seconds = 3;
    const auto& black = Add<ViewBackground>("ViewBackground", "AdventureUIAtlas1,Background_Black");
    Manager->SetView(ViewID);
    InternalLayout();
    engine::Tween::FadeFrom(black.Element("ButtonFace"), 0, Seconds);
}

}  // namespace QuillonAdventures
