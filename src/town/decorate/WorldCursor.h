#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace QuillonAdventures {

// The pointer that a controller steers over the town, with the camera following. Without a controller there is none.
class WorldCursor {
public:
    explicit WorldCursor(float unitsPerSecond) : Speed_(unitsPerSecond) {}

    // Puts it in the middle of the view.
    void Show();
    void Hide();
    // One frame's worth of a pan action. False when there is no controller.
    bool Pan(std::string_view direction);
    // Every frame. After a pause it fades, or, if it has never been moved, hints at the stick. True as it fades.
    bool Idle();

    explicit operator bool() const { return static_cast<bool>(Pointer_); }
    bool HasMoved() const { return Moved_; }
    Vector2 WorldPosition() const { return Pointer_.Position(); }
    Vector2 ScreenPosition() const;

private:
    void ShowHint();

    float Speed_;
    engine::Object Pointer_;
    engine::Object Hint_;
    float IdleTime_ = 0;
    bool Resting_ = false;
    bool Moved_ = false;
};

}  // namespace QuillonAdventures
