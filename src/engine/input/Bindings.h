#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Settings.h"

// Named actions, each with a primary (slot 1) and a secondary (slot 2) input. An input is a Key's name,
// "JoystickButton3", "Joy1 Axis 2-" or "None". The player's changes are kept in the stored settings.
namespace engine::Bindings {

// Does nothing when the action exists. An empty input means "None".
void Define(std::string_view action, std::string_view primary, std::string_view secondary = {});
// Takes an action out of the table, as a test does with one it defined for itself. A capture waiting for it ends.
void Forget(std::string_view action);
// Forgets the player's changes.
void ResetToDefaults();
void SetDeadZone(float deadZone);
// Takes the axes' present positions as rest, as far as they lie within the dead zone.
void Calibrate();

int Count();
bool Defined(std::string_view action);
std::string Text(int action, int slot);  // slot 0 is the action's name
std::string Text(std::string_view action, int slot);

// An action that is not defined is never pressed.
bool Held(std::string_view action);
bool WentDown(std::string_view action);
bool AnyWentDown();

// Binds the next key, controller button or axis to that slot. No action goes down meanwhile, nor by that press.
void BeginCapture(int action, int slot);
void CancelCapture();
bool Capturing();

// Whether the name stands for a key, a button or an axis that there is, or is "None".
bool IsInput(std::string_view name);

// The stored settings that hold the player's changes to these actions, for Settings::Know. An input that names
// nothing is dropped as they are read, and the action keeps its default there.
std::vector<Settings::Known> StoredSettings(const std::vector<std::string_view>& actions);

// A text field that has the keyboard asks for it every frame; while it does, no action sees a key.
void IgnoreKeyboardNextFrame();
bool KeyboardIgnored();  // in this frame

// For the engine.
void ClearPresses();
void BeginFrame();
void Reset();

}  // namespace engine::Bindings
