#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"

namespace QuillonAdventures {

// The player's input by action name, and the hints that tell which button an action is on.
class InputManager {
public:
    // Acts only the first time.
    static void Init();
    // On the game's first start on this device, every action gets its default inputs.
    static void ApplyDefaultsOnFirstStart();

    // Each defines the same actions with the buttons of one platform's controllers. Init uses the first.
    static void InitAndroid();
    static void InitOSX();
    static void InitLinux();
    static void InitIOS();

    // Every action that the Init functions define, whose bindings the player may change.
    static std::vector<std::string_view> Actions();

    // "North", "South", "East", "West" and (going down only) "Wait" combine their numbered actions. Neither "Accept"
    // nor "Wait" goes down in a frame in which "Back" does.
    static bool GetInputDown(std::string_view action);
    static bool GetInput(std::string_view action);
    static bool AcceptDown() { return GetInputDown("Accept") || GetInputDown("Wait"); }
    static bool anyKeyDown();

    // So that the press which is being acted on is not seen again in this frame.
    static void ClearPresses();

    // Neither sees a key while a text field, such as the debug console's, has the keyboard.
    static bool GetKeyDown(engine::Key key);
    static bool GetModPlusKey(engine::Key key);  // held
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool ControllerConnected();  // and not switched off in the settings

    // Sprite names; empty when there is no glyph. An action has none without a controller.
    static std::string GetControllerSpriteForInput(std::string_view action);
    static std::string GetControllerSpriteForBinding(std::string_view binding);
    static std::string GetControllerSpriteForBindingAndroid(std::string_view binding);
    static std::string GetControllerSpriteForBindingOSX(std::string_view binding);
    static std::string GetControllerSpriteForBindingLinux(std::string_view binding);
    static std::string GetControllerSpriteForBindingIOS(std::string_view binding);

    static std::string GetInputText(std::string_view binding);  // empty when it has a glyph
    static std::string GetKeyText(std::string_view action);
};

}  // namespace QuillonAdventures
