#pragma once

#include "core/Prelude.h"

namespace QuillonAdventures {

// Shows a plain image, one that is in no atlas, on a centred quad.
class DumbSprite final : public engine::Component {
public:
    static constexpr bool Passive = true;

    int Width = 0;
    int Height = 0;

    void LoadImage(std::string_view imagePath);  // throws when there is no such image

    Color GetColor() const;
    void SetColor(Color color);
};

}  // namespace QuillonAdventures
