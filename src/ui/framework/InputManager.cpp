#include "ui/framework/InputManager.h"

#include "core/Prelude.h"
#include "engine/input/Bindings.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "frontend/Platform.h"

namespace QuillonAdventures {

namespace {

// A direction is split over three actions and waiting over two, so that each can have more than two inputs.
bool AnyPartIs(bool (*pressed)(std::string_view), std::string_view action) {
    const bool direction = action == "North" || action == "South" || action == "East" || action == "West";
    if (!direction) return pressed(action);
    const std::string name(action);
    return pressed(name + " (1)") || pressed(name + " (2)") || pressed(name + " (3)");
}

// What `describe` makes of the action's first binding, or failing that of its second.
std::string DescribeBindings(std::string_view action, std::string (*describe)(std::string_view)) {
    std::string description = describe(engine::Bindings::Text(action, 1));
    return description.empty() ? describe(engine::Bindings::Text(action, 2)) : description;
}

}  // namespace

void InputManager::Init() {
    // Once a process: asked by the game's own actions, as other actions may have been defined before it.
    if (std::ranges::all_of(Actions(), engine::Bindings::Defined)) return;
    Log::Info("Controller connected: {}", ControllerConnected() ? "True" : "False");
    MetricsManager::LogEvent(ControllerConnected() ? "Hardware:Controller" : "Hardware:NoController");
    InitAndroid();
    ApplyDefaultsOnFirstStart();
}

// A mark that was there but damaged is no first start: the bindings that the player made stay.
void InputManager::ApplyDefaultsOnFirstStart() {
    constexpr std::string_view DefaultsApplied = "AndroidControllerDefaults";
    if (engine::Settings::GetInt(DefaultsApplied) == 1) return;
    if (!engine::Settings::Dropped(DefaultsApplied)) engine::Bindings::ResetToDefaults();
    engine::Settings::SetInt(DefaultsApplied, 1);
}

// Accepting (or waiting, which accepts too) and going back in one frame are a slip of the hand: the one that goes
// back, and so spends nothing, wins.
bool InputManager::GetInputDown(std::string_view action) {
    using engine::Bindings::WentDown;
    const bool accepts = action.starts_with("Accept") || action == "Wait";
    if (accepts && WentDown("Back")) return false;
    if (action == "Wait") return WentDown("Wait (1)") || WentDown("Wait (2)");
    return AnyPartIs(WentDown, action);
}

bool InputManager::GetInput(std::string_view action) { return AnyPartIs(engine::Bindings::Held, action); }

bool InputManager::anyKeyDown() { return engine::Input::AnyKeyDown() || engine::Bindings::AnyWentDown(); }

void InputManager::ClearPresses() { engine::Input::ClearPresses(); }

bool InputManager::GetKeyDown(engine::Key key) {
    return !engine::Bindings::KeyboardIgnored() && engine::Input::KeyDown(key);
}

bool InputManager::GetModPlusKey(engine::Key key) {
    return !engine::Bindings::KeyboardIgnored() && engine::Input::KeyHeld(key);
}

bool InputManager::GetMouseButtonDown(int button) { return engine::Input::MouseDown(button); }

bool InputManager::GetMouseButtonUp(int button) { return engine::Input::MouseUp(button); }

bool InputManager::ControllerConnected() {
    return engine::Input::ControllerConnected() && engine::Settings::GetInt("DisableController") != 1;
}

std::string InputManager::GetControllerSpriteForInput(std::string_view action) {
    if (!ControllerConnected()) return {};
    if (action != "Wait") return DescribeBindings(action, GetControllerSpriteForBinding);
    const std::string glyph = GetControllerSpriteForInput("Wait (1)");
    return glyph.empty() ? GetControllerSpriteForInput("Wait (2)") : glyph;
}

std::string InputManager::GetControllerSpriteForBinding(std::string_view binding) {
    return GetControllerSpriteForBindingAndroid(binding);
}

std::string InputManager::GetInputText(std::string_view binding) {
    return GetControllerSpriteForBinding(binding).empty() ? std::string(binding) : std::string();
}

std::string InputManager::GetKeyText(std::string_view action) {
    const std::string text = DescribeBindings(action, GetInputText);
    return text.empty() ? std::string(action) : text;
}

}  // namespace QuillonAdventures
