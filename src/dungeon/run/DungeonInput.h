#pragma once

#include <string>

#include "engine/input/Gestures.h"

namespace QuillonAdventures {

class AdventureController;
class Cell;
class ViewManager;

// Turns keys, controller buttons, gestures and the commands of the dungeon screen into what the hero does.
class DungeonInput final : public engine::GestureListener {
public:
    explicit DungeonInput(AdventureController& run);

    // Shows this frame's key press to the current view, and tells whether the view took it.
    static bool OfferKeysToViews(ViewManager& views);

    // Every frame of play.
    void Update();
    // Only while the hero has the turn and may act.
    void ReadHeroKeys(bool keysReachGame);
    void OnCommand(std::string_view command);

    void OnGestureFingerDown(int finger, engine::Vector2 position) override;
    void OnGestureFingerUp(int finger, engine::Vector2 position, float secondsHeld) override;
    void OnGestureTap(engine::Vector2 position) override;
    void OnGestureDragBegin(engine::Vector2 position, engine::Vector2 start) override;
    void OnGestureDragMove(engine::Vector2 position, engine::Vector2 delta) override;
    void OnGestureDragEnd(engine::Vector2 position) override;
    void OnGesturePinchMove(engine::Vector2 first, engine::Vector2 second, float delta) override;
    void OnGestureSwipe(engine::Vector2 start, engine::SwipeDirection direction, float velocity) override;

private:
    void ToggleRunning();
    void ReadAbilityKeys();
    std::string ReadDirection() const;
    bool Wait();
    void Flee();
    void ApplyDebugTap(Cell& cell);

    AdventureController& Run_;
    bool bRunning_;  // a held direction repeats
    float KeyRepeatTimer_ = 0;
};

}  // namespace QuillonAdventures
