#pragma once

namespace QuillonAdventures {

// A grid position or a size in pixels.
struct Vector2i {
    int x = 0;
    int y = 0;

    friend bool operator==(Vector2i, Vector2i) = default;
};

}  // namespace QuillonAdventures
