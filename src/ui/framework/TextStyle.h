#pragma once

#include <string_view>

#include "engine/render/Text.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// The colours of lettering on parchment.
constexpr Color BrownText{0.5084375f, 0.2428125f, 0.1021875f, 1};
constexpr Color DarkBrownText{0.2084375f, 0.1428125f, 0.0521875f, 1};

// A new, empty text object of that size.
engine::Object NewText(ViewLabelSize size);

// One colour without outline or shadow, kept through showing and hiding.
void SetFlatStyle(engine::Text& text, Color color);

}  // namespace QuillonAdventures
