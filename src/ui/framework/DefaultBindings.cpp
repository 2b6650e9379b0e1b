/*
 * Defines the inputs that each action starts with, on each platform. The standard table is both
 * the full list of actions and the fallback, and the other tables hold only the rows in which a
 * platform differs. Each Init function hands its table to DefineActions, which merges the two and
 * registers the result with the engine's bindings. One input may serve several actions, as Space
 * does for "Wait (1)" and "Accept", so it is the action a view asks for that decides what a press
 * means.
 */
#include "ui/framework/InputManager.h"

#include <algorithm>
#include <span>

#include "engine/input/Bindings.h"

namespace QuillonAdventures {

namespace {

// Action is the key by which a platform's row finds the standard one, so it has to be spelled the
// same, number and "(H)" included. A row with nothing but an action defines it with no input at
// all.
struct DefaultBinding {
    std::string_view Action;
    std::string_view Primary = {};
    std::string_view Secondary = {};
};

constexpr float StickDeadZone = 0.35f;

// In the order of the binding screen, which leaves out the actions marked "(H)".
// "Pan East" is on the left-hand inputs on purpose: the views that pan move their pointer left on it.
constexpr DefaultBinding StandardBindings[] = {
    {"North (1)", "W", "UpArrow"},
    {"North (2)", "Joy1 Axis 6-", "Joy1 Axis 2-"},
    {"North (3)"},
    {"South (1)", "S", "DownArrow"},
    {"South (2)", "Joy1 Axis 6+", "Joy1 Axis 2+"},
    {"South (3)"},
    {"East (1)", "D", "RightArrow"},
    {"East (2)", "Joy1 Axis 5+", "Joy1 Axis 1+"},
    {"East (3)"},
    {"West (1)", "A", "LeftArrow"},
    {"West (2)", "Joy1 Axis 5-", "Joy1 Axis 1-"},
    {"West (3)"},
    {"Wait (1)", "E", "Space"},
    {"Wait (2)", "Joy1 Axis 7+"},
    {"Run", "R", "JoystickButton9"},
    {"Select Melee", "Alpha1", "JoystickButton4"},
    {"Ability 1", "Alpha2", "JoystickButton0"},
    {"Ability 2", "Alpha3", "JoystickButton1"},
    {"Ability 3", "Alpha4", "JoystickButton2"},
    {"Ability 4", "Alpha5", "JoystickButton3"},
    {"Use Item", "Q", "Joy1 Axis 8+"},
    {"Use", "Z"},
    {"Keep", "X"},
    {"Cash", "C"},
    {"Inventory", "I", "Joy1 Axis 4-"},
    {"Look", "L", "JoystickButton8"},
    {"Level Up", "Plus", "JoystickButton5"},
    {"System", "JoystickButton10"},
    {"Back", "Escape", "JoystickButton1"},
    {"Accept", "Space", "JoystickButton0"},
    {"Pan North", "I", "Joy1 Axis 4-"},
    {"Pan South", "K", "Joy1 Axis 4+"},
    {"Pan East", "J", "Joy1 Axis 3-"},
    {"Pan West", "L", "Joy1 Axis 3+"},
    {"Decorate Move", "JoystickButton0", "M"},
    {"Decorate Delete", "JoystickButton3", "Delete"},
    {"Decorate Upgrade", "Joy1 Axis 6-", "Plus"},
    {"Decorate Downgrade", "Joy1 Axis 6+", "Minus"},
    {"Decorate Close", "JoystickButton1", "Escape"},
    {"Accept(H)", "JoystickButton0"},
    {"LeftTrigger(H)", "Joy1 Axis 7+"},
    {"RightTrigger(H)", "Joy1 Axis 8+"},
};

// Where the other platforms differ.
constexpr DefaultBinding OSXBindings[] = {
    {"North (1)", "W", "Keypad8"},
    {"North (2)", "UpArrow", "JoystickButton5"},
    {"North (3)", "Joy1 Axis 2-"},
    {"South (1)", "S", "Keypad2"},
    {"South (2)", "DownArrow", "JoystickButton6"},
    {"South (3)", "Joy1 Axis 2+"},
    {"East (1)", "D", "Keypad6"},
    {"East (2)", "RightArrow", "JoystickButton8"},
    {"East (3)", "Joy1 Axis 1+"},
    {"West (1)", "A", "Keypad4"},
    {"West (2)", "LeftArrow", "JoystickButton7"},
    {"West (3)", "Joy1 Axis 1-"},
    {"Wait (2)", "Keypad5", "Joy1 Axis 5+"},
    {"Run", "R", "JoystickButton12"},
    {"Select Melee", "Alpha1", "JoystickButton13"},
    {"Ability 1", "Alpha2", "JoystickButton16"},
    {"Ability 2", "Alpha3", "JoystickButton17"},
    {"Ability 3", "Alpha4", "JoystickButton18"},
    {"Ability 4", "Alpha5", "JoystickButton19"},
    {"Use Item", "Q", "Joy1 Axis 6+"},
    {"Inventory", "I", "JoystickButton9"},
    {"Look", "L", "JoystickButton11"},
    {"Level Up", "Plus", "JoystickButton14"},
    {"Back", "Escape", "JoystickButton17"},
    {"Accept", "Space", "JoystickButton16"},
    {"Decorate Move", "JoystickButton16", "M"},
    {"Decorate Delete", "JoystickButton18", "Delete"},
    {"Decorate Upgrade", "JoystickButton5", "Plus"},
    {"Decorate Downgrade", "JoystickButton6", "Minus"},
    {"Decorate Close", "JoystickButton17", "Escape"},
    {"Accept(H)", "JoystickButton16"},
    {"LeftTrigger(H)", "Joy1 Axis 5+"},
    {"RightTrigger(H)", "Joy1 Axis 6+"},
};

// Actions without a row here keep the standard inputs: "Ability 1" stays on Alpha2 and
// JoystickButton0. The D-pad is bound both as axes 7 and 8 and as buttons 11 to 14, which is why
// the numbered parts of each direction are all in use.
constexpr DefaultBinding LinuxBindings[] = {
    {"North (1)", "W", "Keypad8"},
    {"North (2)", "UpArrow", "Joy1 Axis 8-"},
    {"North (3)", "Joy1 Axis 2-", "JoystickButton13"},
    {"South (1)", "S", "Keypad2"},
    {"South (2)", "DownArrow", "Joy1 Axis 8+"},
    {"South (3)", "Joy1 Axis 2+", "JoystickButton14"},
    {"East (1)", "D", "Keypad6"},
    {"East (2)", "RightArrow", "Joy1 Axis 7+"},
    {"East (3)", "Joy1 Axis 1+", "JoystickButton12"},
    {"West (1)", "A", "Keypad4"},
    {"West (2)", "LeftArrow", "Joy1 Axis 7-"},
    {"West (3)", "Joy1 Axis 1-", "JoystickButton11"},
    {"Wait (2)", "Keypad5", "Joy1 Axis 3+"},
    {"Run", "R", "JoystickButton10"},
    {"Use Item", "Q", "Joy1 Axis 6+"},
    {"Inventory", "I", "JoystickButton6"},
    {"System", "JoystickButton7"},
    {"Pan North", "I", "Joy1 Axis 5-"},
    {"Pan South", "K", "Joy1 Axis 5+"},
    {"Pan East", "J", "Joy1 Axis 4-"},
    {"Pan West", "L", "Joy1 Axis 4+"},
    {"Decorate Upgrade", "Joy1 Axis 8+", "Plus"},
    {"Decorate Downgrade", "Joy1 Axis 8-", "Minus"},
    {"LeftTrigger(H)", "Joy1 Axis 3+"},
    {"RightTrigger(H)", "Joy1 Axis 6+"},
};

// The rows without inputs are needed: if "North (2)" were left out, it would fall back to the
// standard axes 6 and 2. "North (3)" needs no row, as it is empty in the standard table already.
// The same goes for the other directions. A new standard action with a key brings that key to this
// platform too, unless it gets a row here.
constexpr DefaultBinding IOSBindings[] = {
    {"North (1)", "JoystickButton4", "Joy1 Axis 2-"},
    {"North (2)"},
    {"South (1)", "JoystickButton6", "Joy1 Axis 2+"},
    {"South (2)"},
    {"East (1)", "JoystickButton5", "Joy1 Axis 1+"},
    {"East (2)"},
    {"West (1)", "JoystickButton7", "Joy1 Axis 1-"},
    {"West (2)"},
    {"Wait (1)", "JoystickButton11"},
    {"Wait (2)"},
    {"Run", "Joy1 Axis 4+"},
    {"Select Melee", "JoystickButton8"},
    {"Ability 1", "JoystickButton14"},
    {"Ability 2", "JoystickButton13"},
    {"Ability 3", "JoystickButton15"},
    {"Ability 4", "JoystickButton12"},
    {"Use Item", "JoystickButton10"},
    {"Use"},
    {"Keep"},
    {"Cash"},
    {"Inventory", "Joy1 Axis 4-"},
    {"Look", "Joy1 Axis 3+"},
    {"Level Up", "Plus", "JoystickButton9"},
    {"System", "JoystickButton0"},
    {"Back", "JoystickButton13"},
    {"Accept", "JoystickButton14"},
    {"Pan North", "Joy1 Axis 4-"},
    {"Pan South", "Joy1 Axis 4+"},
    {"Pan East", "Joy1 Axis 3-"},
    {"Pan West", "Joy1 Axis 3+"},
    {"Decorate Move", "JoystickButton14"},
    {"Decorate Delete", "JoystickButton13"},
    {"Decorate Upgrade", "JoystickButton4"},
    {"Decorate Downgrade", "JoystickButton6"},
    {"Decorate Close", "JoystickButton13"},
    {"Accept(H)", "JoystickButton14"},
    {"LeftTrigger(H)", "JoystickButton10"},
    {"RightTrigger(H)", "JoystickButton11"},
};

// Walks the standard table rather than the differences, so every platform ends up with the same
// actions in the same order. A difference whose action is not in the standard table is passed over
// without a word.
void DefineActions(std::span<const DefaultBinding> differences) {
    for (const DefaultBinding& standard : StandardBindings) {
        const auto different = std::ranges::find(differences, standard.Action, &DefaultBinding::Action);
        // The row found replaces the standard one whole, not input by input. On iOS "Wait (1)"
        // becomes JoystickButton11 alone, losing both E and Space, so a row has to repeat whatever
        // it means to keep.
        const DefaultBinding& binding = different != differences.end() ? *different : standard;
        engine::Bindings::Define(binding.Action, binding.Primary, binding.Secondary);
    }
    engine::Bindings::SetDeadZone(StickDeadZone);
}

}  // namespace

// With no differences, every action gets its standard row.
void InputManager::InitAndroid() { DefineActions({}); }

// The standard table can answer for all platforms because DefineActions defines exactly its
// actions. Init relies on that: it takes the setup as done once all of these are defined, so a
// name listed here but never defined would make it start over at each call. The views point at
// string literals and stay valid for the life of the program.
std::vector<std::string_view> InputManager::Actions() {
    std::vector<std::string_view> actions;
    for (const DefaultBinding& binding : StandardBindings) actions.push_back(binding.Action);
    return actions;
}

// Here "Back" moves from JoystickButton1 to JoystickButton17, which the OSX glyph table also shows
// as button_b.
void InputManager::InitOSX() { DefineActions(OSXBindings); }

void InputManager::InitLinux() { DefineActions(LinuxBindings); }

void InputManager::InitIOS() { DefineActions(IOSBindings); }

}  // namespace QuillonAdventures
