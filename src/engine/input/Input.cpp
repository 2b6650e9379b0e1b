/*
 * Keeps the state of the input devices for one frame at a time. Post only queues an event;
 * BeginFrame clears what lasts a single frame, then applies events in order until one refuses,
 * which stays at the front with all behind it for the next frame. The handlers also pass pointer
 * and finger events on to Gestures, and the query functions read the resulting state.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <deque>
#include <optional>

#include "engine/input/Bindings.h"
#include "engine/input/Gestures.h"

namespace engine::Input {
namespace {

template <int Count>
struct Buttons {
    // Held lasts until the release, while Down and Up mark a change in this frame alone.
    std::bitset<Count> Held, Down, Up;

    static bool Test(const std::bitset<Count>& bits, int button) {
        return button >= 0 && button < Count && bits[button];
    }

    // False when the button has changed in this frame already, and the event must wait.
    bool Set(int button, bool down) {
        // A repeated press changes nothing and is taken at once, so it does not hold up the queue;
        // nor does a button out of range.
        if (button < 0 || button >= Count || Held[button] == down) return true;
        // Press, release and press again, all posted together, thus take three frames, and each
        // change can be seen.
        if (Down[button] || Up[button]) return false;
        Held[button] = down;
        (down ? Down : Up)[button] = true;
        return true;
    }

    void BeginFrame() { Down = Up = {}; }
};

constexpr int MouseFinger = 0;

struct Devices {
    Buttons<static_cast<int>(Key::Count)> Keys;
    Buttons<3> Mouse;
    Buttons<PadButtonCount> Pad;
    // Axes are numbered from 1, so there is one place more than there are axes and place 0 stays
    // unused.
    std::array<float, PadAxisCount + 1> Axes{};
    std::bitset<PadAxisCount + 1> AxesPushed;  // all the way, in this frame
    bool PadConnected = false;
    Vector2 Pointer;
    bool Hovers = false;
    // The finger that acts as the left mouse button; none while no such finger is down.
    std::optional<int> LeadingFinger;
    float Wheel = 0;
    std::string Typed;
    std::deque<Event> Queue;

    // Each tells whether the event was taken.
    bool operator()(const KeyEvent& event) { return Keys.Set(static_cast<int>(event.Which), event.Down); }
    bool operator()(const PadButtonEvent& event) { return Pad.Set(event.Button, event.Down); }

    bool operator()(const TextEvent& event) {
        Typed += event.Text;
        return true;
    }

    bool operator()(const MouseMoveEvent& event) {
        if (Mouse.Down[LeftButton] || Mouse.Up[LeftButton]) return false;  // a click's frame keeps its position
        Pointer = event.Position;
        Hovers = true;
        if (Mouse.Held[LeftButton]) Gestures::FingerMove(MouseFinger, Pointer);
        return true;
    }

    bool operator()(const MouseButtonEvent& event) {
        // Tested before Gestures hears of it: a refused event is visited again next frame, and
        // would otherwise be sent on twice.
        if (!Mouse.Set(event.Button, event.Down)) return false;
        if (event.Button == LeftButton) (event.Down ? Gestures::FingerDown : Gestures::FingerUp)(MouseFinger, Pointer);
        return true;
    }

    bool operator()(const WheelEvent& event) {
        Wheel += event.Notches;
        Gestures::Wheel(Pointer, event.Notches);
        return true;
    }

    bool operator()(const TouchEvent& event) {
        using enum TouchEvent::Phase;
        // Only a new press can take the lead. When the leading finger lifts, others still down do
        // not take over the pointer.
        if (LeadingFinger == event.Finger || (!LeadingFinger && event.Step == Down)) {
            // A move asks for a button that is already held, which changes nothing and is taken;
            // only a press or a release can be refused here.
            if (!Mouse.Set(LeftButton, event.Step != Up)) return false;
            LeadingFinger = event.Step == Up ? std::nullopt : std::optional(event.Finger);
            Pointer = event.Position;
            Hovers = false;
        }
        if (event.Step == Down) Gestures::FingerDown(event.Finger, event.Position);
        if (event.Step == Move) Gestures::FingerMove(event.Finger, event.Position);
        if (event.Step == Up) Gestures::FingerUp(event.Finger, event.Position);
        return true;
    }

    bool operator()(const PadConnectionEvent& event) {
        PadConnected = event.Connected;
        // Runs on connecting too, so no button or axis carries over from before.
        Pad = {};
        Axes = {};
        return true;
    }

    bool operator()(const PadAxisEvent& event) {
        if (event.Axis < 1 || event.Axis > PadAxisCount) return true;
        // The d-pad is two axes. As with a button, a press of it and the release never share a frame.
        if (event.Value == 0 && AxesPushed[event.Axis]) return false;
        AxesPushed[event.Axis] = std::abs(event.Value) == 1;
        Axes[event.Axis] = event.Value;
        return true;
    }

    bool operator()(FocusLostEvent) {
        // Clears Up along with Held, so what was held ends without being reported as a release.
        Keys = {};
        Mouse = {};
        LeadingFinger.reset();
        Gestures::Cancel();
        // Sending the present connection state again empties buttons and axes but leaves the
        // controller connected.
        return (*this)(PadConnectionEvent{PadConnected});
    }
} devices;

}  // namespace

bool KeyHeld(Key key) { return devices.Keys.Held[static_cast<int>(key)]; }
bool KeyDown(Key key) { return devices.Keys.Down[static_cast<int>(key)]; }
bool AnyKeyDown() { return devices.Keys.Down.any() || devices.Mouse.Down.any() || devices.Pad.Down.any(); }
const std::string& TypedText() { return devices.Typed; }

Vector2 MousePosition() { return devices.Pointer; }
bool MouseHeld(int button) { return devices.Mouse.Test(devices.Mouse.Held, button); }
bool MouseDown(int button) { return devices.Mouse.Test(devices.Mouse.Down, button); }
bool MouseUp(int button) { return devices.Mouse.Test(devices.Mouse.Up, button); }
bool MouseHovers() { return devices.Hovers; }
float Wheel() { return devices.Wheel; }

bool ControllerConnected() { return devices.PadConnected; }
bool PadButtonHeld(int button) { return devices.Pad.Test(devices.Pad.Held, button); }
bool PadButtonDown(int button) { return devices.Pad.Test(devices.Pad.Down, button); }
float PadAxis(int axis) { return axis >= 1 && axis <= PadAxisCount ? devices.Axes[axis] : 0; }

void ClearPresses() {
    // Held stays as it is, so a key still pressed goes on counting as held, but not as newly down.
    devices.Keys.Down.reset();
    devices.Pad.Down.reset();
    devices.Mouse.Down.reset();
    Bindings::ClearPresses();
}

void CopyToClipboard(const std::string& text) {
    // SDL's clipboard needs its video part; without it, as when no window was opened, the call
    // does nothing.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

void Post(Event event) { devices.Queue.push_back(std::move(event)); }

// The marks of the last frame must go before the queue is read, because Set refuses a button that
// still bears one.
void BeginFrame() {
    devices.Keys.BeginFrame();
    devices.Mouse.BeginFrame();
    devices.Pad.BeginFrame();
    devices.AxesPushed.reset();
    devices.Wheel = 0;
    devices.Typed.clear();
    while (!devices.Queue.empty() && std::visit(devices, devices.Queue.front())) devices.Queue.pop_front();
}

// Drops the events still queued along with the state.
void Reset() { devices = {}; }

}  // namespace engine::Input
