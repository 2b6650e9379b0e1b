/*
 * Empties SDL's event queue on each call and posts what the game understands as Input events.
 * Tables pair SDL's codes with the game's own, and a code that none of them holds is dropped
 * silently. Keyboard, mouse, touch and window events are handled first; the rest falls through to
 * the controller half. Pointer positions pass through the Window, which is also told when it must
 * be drawn again. The ids of the open controllers are the only state of its own kept between
 * calls.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/platform/Window.h"

namespace engine {
namespace {

// clang-format off
constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_UP, Key::UpArrow}, {SDLK_DOWN, Key::DownArrow}, {SDLK_LEFT, Key::LeftArrow}, {SDLK_RIGHT, Key::RightArrow},
    {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown}, {SDLK_HOME, Key::Home}, {SDLK_END, Key::End},
    {SDLK_INSERT, Key::Insert}, {SDLK_DELETE, Key::Delete}, {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_EQUALS, Key::Plus}, {SDLK_PLUS, Key::Plus}, {SDLK_KP_PLUS, Key::Plus},
    {SDLK_MINUS, Key::Minus}, {SDLK_KP_MINUS, Key::Minus}, {SDLK_COMMA, Key::Comma}, {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash}, {SDLK_BACKSLASH, Key::Backslash}, {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_QUOTE, Key::Quote}, {SDLK_BACKQUOTE, Key::BackQuote}, {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket}, {SDLK_LSHIFT, Key::LeftShift}, {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl}, {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt}, {SDLK_KP_0, Key::Keypad0}};

constexpr std::pair<int, int> PadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, 0}, {SDL_CONTROLLER_BUTTON_B, 1}, {SDL_CONTROLLER_BUTTON_X, 2},
    {SDL_CONTROLLER_BUTTON_Y, 3}, {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9}, {SDL_CONTROLLER_BUTTON_START, 10}};

// Each d-pad button stands for one end of an axis: left and right push axis 5 to -1 and 1, up and
// down axis 6. HeldDirection searches the same table by axis instead of by button.
constexpr std::pair<int, Input::PadAxisEvent> DirectionalPad[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {5, -1}}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {5, 1}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {6, -1}}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {6, 1}}};

constexpr std::pair<int, int> PadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, 1}, {SDL_CONTROLLER_AXIS_LEFTY, 2}, {SDL_CONTROLLER_AXIS_RIGHTX, 3},
    {SDL_CONTROLLER_AXIS_RIGHTY, 4}, {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 7}, {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 8}};

constexpr std::pair<int, int> MouseButtons[] = {
    {SDL_BUTTON_LEFT, Input::LeftButton}, {SDL_BUTTON_RIGHT, Input::RightButton}, {SDL_BUTTON_MIDDLE, Input::MiddleButton}};
// clang-format on

// After these the window's pixels may be gone or stale, though nothing in the game changed.
constexpr SDL_WindowEventID Repaints[] = {SDL_WINDOWEVENT_SHOWN,        SDL_WINDOWEVENT_EXPOSED,
                                          SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED,
                                          SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST};

// The first match wins. NamedKeys fits the int parameter because SDL_Keycode is itself a 32-bit
// int.
template <class Value, std::size_t Count>
std::optional<Value> LookUp(const std::pair<int, Value> (&table)[Count], int code) {
    for (const auto& [key, value] : table) {
        if (key == code) return value;
    }
    return std::nullopt;
}

std::optional<Key> KeyOf(const SDL_Keysym& symbol) {
    // Counts on Key listing its digits, letters, function keys and keypad digits in unbroken
    // ascending runs.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    const SDL_Keycode code = symbol.sym;
    // SDL orders this row 1 to 9 and then 0, so the 1 key gives (0 + 1) % 10 = 1 and the 0 key (9
    // + 1) % 10 = 0.
    const int place = symbol.scancode;
    // The digit row goes by its place, since on some layouts it gives digits only with Shift.
    if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_0)
        return after(Key::Alpha0, (place - SDL_SCANCODE_1 + 1) % 10);
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
    // SDL puts keypad 0 after keypad 9, outside this run, so NamedKeys holds it.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return after(Key::Keypad1, code - SDLK_KP_1);
    if (const auto named = LookUp(NamedKeys, code)) return named;
    // Last resort for layouts whose keys give no Latin letters, such as Cyrillic. It must follow
    // the named keys: on Dvorak the place of Q types a quote, which has to stay Key::Quote.
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) return after(Key::A, place - SDL_SCANCODE_A);
    return std::nullopt;
}

// A thumb that rolls across the d-pad may press one side before the other is reported as let go.
float HeldDirection(SDL_JoystickID controller, int axis) {
    SDL_GameController* device = SDL_GameControllerFromInstanceID(controller);
    for (const auto& [button, push] : DirectionalPad) {
        const bool held = SDL_GameControllerGetButton(device, static_cast<SDL_GameControllerButton>(button));
        // With left still down as right is let go, this gives -1 rather than 0.
        if (held && push.Axis == axis) return push.Value;
    }
    return 0;
}

Input::TouchEvent::Phase PhaseOf(Uint32 type) {
    using enum Input::TouchEvent::Phase;
    return type == SDL_FINGERDOWN ? Down : type == SDL_FINGERUP ? Up : Move;
}

}  // namespace

// Without controller support the game is merely played without one.
EventPump::EventPump(Window& window) : window_(window) { SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); }

// SDL counts the holders of a subsystem, so this ends controller support only when no other is
// left.
EventPump::~EventPump() { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

bool EventPump::Pump() {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // A quit does not stop the loop: events queued behind it are still posted, and open stays
        // false.
        open &= event.type != SDL_QUIT;
        Translate(event);
    }
    return open;
}

void EventPump::Translate(const SDL_Event& event) {
    using namespace Input;
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats the key-down while a key is held, and each repeat is posted as another
            // press.
            if (const auto key = KeyOf(event.key.keysym)) Post(KeyEvent{*key, event.type == SDL_KEYDOWN});
            break;
        case SDL_TEXTINPUT: Post(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION: Post(MouseMoveEvent{window_.ToScreen({event.motion.x, event.motion.y})}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = LookUp(MouseButtons, event.button.button)) {
                // The move goes first, so that the pointer is already at the place of the click
                // when the button arrives.
                Post(MouseMoveEvent{window_.ToScreen({event.button.x, event.button.y})});
                Post(MouseButtonEvent{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL: Post(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only a touch screen's fingers have a place in the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // a touchpad
            // SDL gives a finger's place as a fraction of the window, while ToScreen takes window
            // coordinates: 0.5 across a window 1280 wide becomes 640.
            Post(TouchEvent{static_cast<int>(event.tfinger.fingerId), PhaseOf(event.type),
                            window_.ToScreen(Vector2{event.tfinger.x, event.tfinger.y} * window_.Size())});
            break;
        case SDL_WINDOWEVENT:
            // Losing the focus is among Repaints too, so it both posts an event and invalidates
            // the window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post(FocusLostEvent{});
            if (std::ranges::count(Repaints, event.window.event) > 0) window_.Invalidate();
            break;
        default: TranslateController(event);
    }
}

void EventPump::TranslateController(const SDL_Event& event) {
    using namespace Input;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here alone which is a device index; the later events carry the instance id, so that
            // is what gets stored. SDL sends button and axis events only for a controller that has
            // been opened.
            if (SDL_GameControllerOpen(event.cdevice.which)) {
                controllers_.push_back(SDL_JoystickGetDeviceInstanceID(event.cdevice.which));
                Post(PadConnectionEvent{true});
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            std::erase(controllers_, event.cdevice.which);
            // With two controllers open, unplugging one still posts true; only the last to go
            // posts false.
            Post(PadConnectionEvent{!controllers_.empty()});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (const auto button = LookUp(PadButtons, event.cbutton.button)) Post(PadButtonEvent{*button, down});
            if (const auto push = LookUp(DirectionalPad, event.cbutton.button)) {
                // Holding left, then pressing right, posts 1; letting go of right posts -1, and
                // letting go of left then posts 0.
                Post(PadAxisEvent{push->Axis, down ? push->Value : HeldDirection(event.cbutton.which, push->Axis)});
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (const auto axis = LookUp(PadAxes, event.caxis.axis)) {
                // The raw value runs from -32768 to 32767, so full push gives exactly 1 but the
                // other end about -1.00003, a hair past -1.
                Post(PadAxisEvent{*axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX});
            }
            break;
        default: break;
    }
}

}  // namespace engine
