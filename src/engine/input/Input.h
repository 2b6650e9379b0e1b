#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"
#include "engine/input/Key.h"

// The raw state of keyboard, mouse, fingers and controller in this frame.
// Positions are in Screen units from the bottom left.
namespace engine::Input {

constexpr int LeftButton = 0, RightButton = 1, MiddleButton = 2;

// Every controller appears as buttons 0-3 (A B X Y), 4-5 (bumpers), 8-9 (stick clicks) and 10 (start), and as axes
// 1-2 (left stick), 3-4 (right stick), 5-6 (d-pad) and 7-8 (triggers). Right and down are positive.
constexpr int PadButtonCount = 20;
constexpr int PadAxisCount = 10;

bool KeyHeld(Key key);
bool KeyDown(Key key);
bool AnyKeyDown();  // any key, mouse button or controller button
const std::string& TypedText();

// The first finger counts as the left button, and moves the pointer.
Vector2 MousePosition();
bool MouseHeld(int button);
bool MouseDown(int button);
bool MouseUp(int button);
bool MouseHovers();  // false while the pointer is a finger
float Wheel();       // notches turned in this frame; away from the player is positive

bool ControllerConnected();
bool PadButtonHeld(int button);
bool PadButtonDown(int button);
float PadAxis(int axis);

// Forgets what went down in this frame, bindings included, so that one press is acted on once.
void ClearPresses();

void CopyToClipboard(const std::string& text);

// What the window, or a test, feeds in.
struct KeyEvent {
    Key Which;
    bool Down;
};
struct TextEvent {
    std::string Text;
};
struct MouseMoveEvent {
    Vector2 Position;
};
struct MouseButtonEvent {
    int Button;
    bool Down;
};
struct WheelEvent {
    float Notches;
};
struct TouchEvent {
    enum class Phase { Down, Move, Up };
    int Finger;
    Phase Step;
    Vector2 Position;
};
struct PadConnectionEvent {
    bool Connected;
};
struct PadButtonEvent {
    int Button;
    bool Down;
};
struct PadAxisEvent {
    int Axis;
    float Value;
};
struct FocusLostEvent {};

using Event = std::variant<KeyEvent, TextEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent, TouchEvent,
                           PadConnectionEvent, PadButtonEvent, PadAxisEvent, FocusLostEvent>;

// Takes effect in the next frame. A press and its release never share a frame.
void Post(Event event);

// For the engine.
void BeginFrame();
void Reset();

}  // namespace engine::Input
