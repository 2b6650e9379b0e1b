/*
 * Maps named actions to keys, pad buttons and axis directions, and answers whether an action is
 * held or has just gone down. Define reads each slot from the settings, or else its default, and
 * resolves the name once into a Source, so that queries need no parsing. BeginFrame has to run
 * each frame before the queries, as it turns axis positions into presses and completes a waiting
 * capture. All state is in the one `store`, and sources point into its axes.
 */
#include "engine/input/Bindings.h"

#include <array>
#include <optional>

#include "engine/base/OrderedMap.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"

namespace engine::Bindings {
namespace {

constexpr std::string_view Unbound = "None", ButtonPrefix = "JoystickButton", AxisPrefix = "Joy1 Axis ";
constexpr int Slots = 2;

// One direction of one axis, taken as a button. It lets go a little later than it presses, so that it cannot chatter.
struct HalfAxis {
    bool Held = false, Down = false;

    void Follow(float push, float deadZone) {
        // With a dead zone of 0.35 it presses above 0.35 and, once held, lets go only at 0.28 or
        // less.
        const bool was = std::exchange(Held, push > (Held ? deadZone * 0.8f : deadZone));
        // True only for the update in which the press began.
        Down = Held && !was;
    }
};

struct Axis {
    float Rest = 0;
    HalfAxis Negative, Positive;
};

// What an input's name stands for.
struct Source {
    std::string Name;
    std::optional<Key> KeyboardKey;
    // Stays -1 for "None", and IsHeld and IsDown then pass that on to Input.
    int Button = -1;
    // Points into `store.Axes`, whose elements stay at the same address for the life of the
    // process.
    const HalfAxis* Direction = nullptr;
};

struct BoundAction {
    std::array<std::string, Slots> Defaults;
    std::array<Source, Slots> Sources;
};

// The slot counts from 1 here, as in the public functions, while the arrays count from 0.
struct Capture {
    int Action, Slot;
};

struct Store {
    OrderedMap<BoundAction> Actions;
    // Axis numbers begin at 1. Element 0 stands in for a number that is unreadable or out of
    // range; BeginFrame never updates it, so it is never held.
    std::array<Axis, Input::PadAxisCount + 1> Axes;
    float DeadZone = 0.35f;
    // While this is set, Test answers false for every action.
    std::optional<Capture> Waiting;
    bool KeyboardIgnored = false, IgnoreKeyboardNext = false;
} store;

Source Resolve(std::string_view name) {
    Source source{std::string(name.empty() ? Unbound : name), KeyNamed(name)};
    if (const auto number = AfterPrefix(name, ButtonPrefix)) source.Button = TryParseInt(*number).value_or(-1);
    if (const auto rest = AfterPrefix(name, AxisPrefix); rest && !rest->empty()) {
        const int number = TryParseInt(rest->substr(0, rest->size() - 1)).value_or(0);
        // For "Joy1 Axis 2-" `rest` is "2-": the number is 2 and the last character picks the
        // negative direction.
        Axis& axis = store.Axes[number > 0 && number <= Input::PadAxisCount ? number : 0];
        source.Direction = rest->back() == '-' ? &axis.Negative : &axis.Positive;
    }
    return source;
}

bool IsHeld(const Source& source) {
    // Only keys are silenced while a text field has the keyboard; buttons and axes go on working.
    if (source.KeyboardKey) return !store.KeyboardIgnored && Input::KeyHeld(*source.KeyboardKey);
    return source.Direction ? source.Direction->Held : Input::PadButtonHeld(source.Button);
}

bool IsDown(const Source& source) {
    if (source.KeyboardKey) return !store.KeyboardIgnored && Input::KeyDown(*source.KeyboardKey);
    return source.Direction ? source.Direction->Down : Input::PadButtonDown(source.Button);
}

bool Test(std::string_view action, bool (*test)(const Source&)) {
    const BoundAction* bound = store.Actions.Find(action);
    // An unknown name is logged each time it is asked for, and then counts as not pressed.
    if (!bound) Log::Info("There is no input action \"{}\"", action);
    return bound && !store.Waiting && std::ranges::any_of(bound->Sources, test);
}

constexpr std::string_view SettingPrefix = "Binding:";
constexpr std::size_t LongestInputName = 32;

std::string SettingKey(std::string_view action, int slot) {
    return fmt::format("{}{}:{}", SettingPrefix, action, slot);
}

// The settings drop an input that names nothing, once they know the bindings' keys; until then it is left out here.
void ReadBindings(std::string_view action, BoundAction& bound) {
    for (int i = 0; i < Slots; ++i) {
        // The first slot of an action "Jump" is stored under "Binding:Jump:1".
        std::string input = Settings::GetString(SettingKey(action, i + 1), bound.Defaults[i]);
        // A default is taken as it stands; only an input that differs from it is checked.
        if (input != bound.Defaults[i] && !IsInput(input)) {
            Log::Warning("The input action \"{}\" keeps its default, as no input is named \"{}\"", action,
                         input.substr(0, LongestInputName));
            input = bound.Defaults[i];
        }
        bound.Sources[i] = Resolve(input);
    }
}

auto& ActionAt(int index) {
    if (index < 0 || index >= Count()) throw Error("There is no input action number {}", index);
    // The index is a position in the table, so it is good only until an action is removed.
    return *(store.Actions.begin() + index);
}

std::optional<std::string> NameOfPress() {
    // Keys come before buttons and buttons before axes, and within each the lowest number wins, so
    // several presses in one frame still give one input.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::KeyDown(static_cast<Key>(key))) return std::string(KeyName(static_cast<Key>(key)));
    }
    for (int button = 0; button < Input::PadButtonCount; ++button) {
        if (Input::PadButtonDown(button)) return fmt::format("{}{}", ButtonPrefix, button);
    }
    for (int number = 1; number <= Input::PadAxisCount; ++number) {
        const Axis& axis = store.Axes[number];
        if (axis.Negative.Down || axis.Positive.Down) {
            return fmt::format("{}{}{}", AxisPrefix, number, axis.Negative.Down ? '-' : '+');
        }
    }
    return std::nullopt;
}

void FinishCapture(const std::string& input) {
    // Needs a waiting capture, as the optional is read unchecked. It is emptied here, so actions
    // answer again from now on.
    const Capture capture = *std::exchange(store.Waiting, std::nullopt);
    auto& [name, bound] = ActionAt(capture.Action);
    bound.Sources.at(capture.Slot - 1) = Resolve(input);
    Settings::SetString(SettingKey(name, capture.Slot), input);
    // The captured press is still fresh in this frame; left in place, it could set off the very
    // action it was just bound to.
    Input::ClearPresses();
}

}  // namespace

void Define(std::string_view action, std::string_view primary, std::string_view secondary) {
    // A second definition changes neither the defaults nor the player's choice.
    if (store.Actions.Contains(action)) return;
    ReadBindings(action, store.Actions.Add(action, {.Defaults = {std::string(primary), std::string(secondary)}}));
}

void Forget(std::string_view action) {
    // A capture holds its action by position, which may mean another action after the removal, so
    // whichever capture is waiting ends.
    store.Waiting.reset();
    store.Actions.Remove(action);
}

void ResetToDefaults() {
    for (auto& [name, bound] : store.Actions) {
        // The stored values must go first, or ReadBindings would read the player's choices back.
        for (int slot = 1; slot <= Slots; ++slot) Settings::Remove(SettingKey(name, slot));
        ReadBindings(name, bound);
    }
}

// Stricter than Resolve, which accepts whatever it is given and turns a bad axis number into the
// spare axis.
bool IsInput(std::string_view name) {
    if (name == Unbound || KeyNamed(name)) return true;
    if (const auto number = AfterPrefix(name, ButtonPrefix)) {
        const auto button = TryParseInt(*number);
        return button && *button >= 0 && *button < Input::PadButtonCount;
    }
    const auto rest = AfterPrefix(name, AxisPrefix);
    if (!rest || rest->size() < 2 || (rest->back() != '-' && rest->back() != '+')) return false;
    const auto axis = TryParseInt(rest->substr(0, rest->size() - 1));
    return axis && *axis >= 1 && *axis <= Input::PadAxisCount;
}

// Works from the names alone and does not look at the table, so the actions need not be defined
// yet.
std::vector<Settings::Known> StoredSettings(const std::vector<std::string_view>& actions) {
    std::vector<Settings::Known> keys;
    for (const std::string_view action : actions) {
        for (int slot = 1; slot <= Slots; ++slot) {
            keys.push_back({.Key = SettingKey(action, slot),
                            .Type = Settings::Known::Kind::String,
                            .Longest = LongestInputName,
                            .Takes = IsInput});
        }
    }
    return keys;
}

void SetDeadZone(float deadZone) { store.DeadZone = deadZone; }

void Calibrate() {
    for (int number = 1; number <= Input::PadAxisCount; ++number) {
        const float value = Input::PadAxis(number);
        // At a dead zone of 0.35, an axis reading 0.1 gets that as rest, so the positive direction
        // then presses above 0.45 and the negative below -0.25. A larger reading is taken as a
        // push, and rest becomes 0.
        store.Axes[number].Rest = std::abs(value) < store.DeadZone ? value : 0;
    }
}

int Count() { return static_cast<int>(store.Actions.size()); }

bool Defined(std::string_view action) { return store.Actions.Contains(action); }

std::string Text(int action, int slot) {
    const auto& [name, bound] = ActionAt(action);
    // A slot above 2 or below 0 makes `at` throw.
    return slot == 0 ? name : bound.Sources.at(slot - 1).Name;
}

std::string Text(std::string_view action, int slot) {
    if (slot == 0) return std::string(action);
    const BoundAction* bound = store.Actions.Find(action);
    // An undefined action gives empty text, whereas an unbound slot gives "None".
    return bound ? bound->Sources.at(slot - 1).Name : std::string();
}

bool Held(std::string_view action) { return Test(action, IsHeld); }

bool WentDown(std::string_view action) { return Test(action, IsDown); }

bool AnyWentDown() {
    return std::ranges::any_of(store.Actions, [](const auto& entry) { return WentDown(entry.first); });
}

void BeginCapture(int action, int slot) {
    // Checked here because FinishCapture uses both numbers later, in some other frame.
    if (action < 0 || action >= Count() || slot < 1 || slot > Slots)
        throw Error("No slot {} of action {}", slot, action);
    store.Waiting = {action, slot};
}

void CancelCapture() { store.Waiting.reset(); }

bool Capturing() { return store.Waiting.has_value(); }

void IgnoreKeyboardNextFrame() { store.IgnoreKeyboardNext = true; }

bool KeyboardIgnored() { return store.KeyboardIgnored; }

void ClearPresses() {
    for (Axis& axis : store.Axes) axis.Negative.Down = axis.Positive.Down = false;
}

void BeginFrame() {
    // The request is used up by one frame, which is why it has to be repeated to keep the keyboard
    // ignored.
    store.KeyboardIgnored = std::exchange(store.IgnoreKeyboardNext, false);
    for (int number = 1; number <= Input::PadAxisCount; ++number) {
        Axis& axis = store.Axes[number];
        // Both directions follow the same push with opposite signs, measured from the calibrated
        // rest.
        const float push = Input::PadAxis(number) - axis.Rest;
        axis.Negative.Follow(-push, store.DeadZone);
        axis.Positive.Follow(push, store.DeadZone);
    }
    if (!store.Waiting) return;
    // Comes after the axes are updated, as NameOfPress reads their fresh `Down` flags. Without a
    // press the capture goes on waiting.
    if (const auto input = NameOfPress()) FinishCapture(*input);
}

// The actions stay defined, as the game defines them once for the whole process.
void Reset() {
    // Only the actions and the dead zone are carried over: calibration, held axes, a waiting
    // capture and the keyboard flags return to their initial values.
    store = {.Actions = std::move(store.Actions), .DeadZone = store.DeadZone};
    // The settings may hold other inputs by now, so each slot is read and resolved again.
    for (auto& [name, bound] : store.Actions) ReadBindings(name, bound);
}

}  // namespace engine::Bindings
