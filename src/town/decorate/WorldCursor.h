#pragma once

#include <string_view>

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace QuillonAdventures {

// The pointer that a controller steers over the town, with the camera following. Without a controller there is none.
class WorldCursor {
public:
    explicit WorldCursor(float unitsPerSecond) : speed_(unitsPerSecond) {}

    // Puts it in the middle of the view.
    void Show();
    void Hide();
    // One frame's worth of a pan action. False when there is no controller.
    bool Pan(std::string_view direction);
    // Every frame. After a pause it fades, or, if it has never been moved, hints at the stick. True as it fades.
    // `usedBefore` counts the stick as moved already, on an earlier visit, so that it fades without a hint.
    bool Idle(bool usedBefore = false);

    explicit operator bool() const { return static_cast<bool>(pointer_); }
    float Alpha() const;  // 0 when there is none
    Vector2 WorldPosition() const { return pointer_.Position(); }
    Vector2 ScreenPosition() const;

private:
    void ShowHint();

    float speed_;
    engine::Object pointer_;
    engine::Object hint_;
    float idleTime_ = 0;
    bool resting_ = false;
    bool moved_ = false;
};

}  // namespace QuillonAdventures
