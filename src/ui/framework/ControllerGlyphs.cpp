/*
 * Turns the text of a binding, such as "JoystickButton0", into the name of the sprite that
 * pictures that input. Each platform has its own table, because the same button number stands for
 * different buttons on them, and GlyphFor searches whichever table it is given. The tables have to
 * agree with the default bindings of the same platform, or the hints would picture the wrong
 * button.
 */
#include "ui/framework/InputManager.h"

#include <span>

#include "engine/base/Strings.h"

namespace QuillonAdventures {

namespace {

struct GlyphRule {
    std::string_view Pattern;
    std::string_view Sprite;  // of BaseAtlas1
};

// Only a controller's inputs have glyphs: a key, Escape too, is written out, and the hints name the key to press.
constexpr GlyphRule StandardGlyphs[] = {
    {"Button0", "button_a"},
    {"Button1", "button_b"},
    {"Button2", "button_x"},
    {"Button3", "button_y"},
    {"Button4", "bumper_left"},
    {"Button5", "bumper_right"},
    {"Axis 6-", "dpad_up"},
    {"Axis 6+", "dpad_down"},
    {"Axis 5-", "dpad_left"},
    {"Axis 5+", "dpad_right"},
    {"Button10", "button_start"},
    {"Button11", "button_start"},
    {"Button8", "stick_left_click"},
    {"Button9", "stick_right_click"},
    {"Axis 8+", "trigger_right"},
    {"Axis 7+", "trigger_left"},
    {"Axis 1", "stick_left"},
    {"Axis 2", "stick_left"},
    {"Axis 3", "stick_right"},
    {"Axis 4", "stick_right"},
    // A stick pushed one way shows which, so that the four directions on one stick can be told apart.
    {"Axis 1-", "stick_left_left"},
    {"Axis 1+", "stick_left_right"},
    {"Axis 2-", "stick_left_up"},
    {"Axis 2+", "stick_left_down"},
    {"Axis 3-", "stick_right_left"},
    {"Axis 3+", "stick_right_right"},
    {"Axis 4-", "stick_right_up"},
    {"Axis 4+", "stick_right_down"},
};

// Button numbers here mean something else than in the standard table: "Button5" is the D-pad's up,
// not the right bumper. Both signs of a trigger's axis give the same glyph, and so do both
// directions of a stick's axis.
constexpr GlyphRule OSXGlyphs[] = {
    {"Button16", "button_a"},         {"Button17", "button_b"},          {"Button18", "button_x"},
    {"Button19", "button_y"},         {"Button13", "bumper_left"},       {"Button14", "bumper_right"},
    {"Button5", "dpad_up"},           {"Button6", "dpad_down"},          {"Button7", "dpad_left"},
    {"Button8", "dpad_right"},        {"Button9", "button_start"},       {"Button10", "button_back"},
    {"Button11", "stick_left_click"}, {"Button12", "stick_right_click"}, {"Axis 6+", "trigger_right"},
    {"Axis 6-", "trigger_right"},     {"Axis 5+", "trigger_left"},       {"Axis 5-", "trigger_left"},
    {"Axis 1-", "stick_left"},        {"Axis 1+", "stick_left"},         {"Axis 2", "stick_left"},
    {"Axis 3", "stick_right"},        {"Axis 4", "stick_right"},
};

// The order matters here: "Button1" is part of "Button10" to "Button14", and "Axis 1" of "Axis
// 10+", so the short patterns have to stay above the long ones. The D-pad and the triggers are
// listed under two sets of inputs each, which lead to the same sprites.
constexpr GlyphRule LinuxGlyphs[] = {
    {"Button0", "button_a"},           {"Button1", "button_b"},       {"Button2", "button_x"},
    {"Button3", "button_y"},           {"Button4", "bumper_left"},    {"Button5", "bumper_right"},
    {"Button7", "button_start"},       {"Button6", "button_back"},    {"Button8", "stick_left_click"},
    {"Button10", "stick_right_click"}, {"Axis 1", "stick_left"},      {"Axis 2", "stick_left"},
    {"Axis 5", "stick_right"},         {"Axis 4", "stick_right"},     {"Axis 6+", "trigger_right"},
    {"Axis 3+", "trigger_left"},       {"Axis 10+", "trigger_right"}, {"Axis 9+", "trigger_left"},
    {"Button13", "dpad_up"},           {"Button14", "dpad_down"},     {"Button11", "dpad_left"},
    {"Button12", "dpad_right"},        {"Axis 8-", "dpad_up"},        {"Axis 8+", "dpad_down"},
    {"Axis 7-", "dpad_left"},          {"Axis 7+", "dpad_right"},
};

// The left stick has one glyph for all its directions, while the right stick shows which way it is
// pushed.
constexpr GlyphRule IOSGlyphs[] = {
    {"Button14", "mfi_a"},
    {"Button13", "mfi_b"},
    {"Button15", "mfi_x"},
    {"Button12", "mfi_y"},
    {"Button8", "bumper_left"},
    {"Button9", "bumper_right"},
    {"Button10", "trigger_right"},
    {"Button11", "trigger_left"},
    {"Button0", "button_start"},
    {"Axis 1", "stick_left"},
    {"Axis 2", "stick_left"},
    {"Axis 3-", "stick_right_left"},
    {"Axis 3+", "stick_right_right"},
    {"Axis 4-", "stick_right_up"},
    {"Axis 4+", "stick_right_down"},
    {"Button4", "dpad_up"},
    {"Button6", "dpad_down"},
    {"Button7", "dpad_left"},
    {"Button5", "dpad_right"},
};

// The last rule that matches wins, so that "Button10" is not taken for "Button1".
std::string GlyphFor(std::string_view binding, std::span<const GlyphRule> rules) {
    // Patterns are looked for anywhere in the binding, which lets "Button0" match
    // "JoystickButton0". "JoystickButton10" contains both "Button1" and "Button10"; walking
    // backwards reaches "Button10" first and gives button_start, where a forward walk would give
    // button_b. A more specific rule therefore goes below the general one.
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (engine::Contains(binding, rule->Pattern)) return std::string("BaseAtlas1,").append(rule->Sprite);
    }
    // Keys and unbound inputs end here. GetInputText takes the empty name as the sign to write the
    // binding out.
    return {};
}

}  // namespace

// GetControllerSpriteForBinding comes here, so this table decides the hints on screen.
std::string InputManager::GetControllerSpriteForBindingAndroid(std::string_view binding) {
    return GlyphFor(binding, StandardGlyphs);
}

std::string InputManager::GetControllerSpriteForBindingOSX(std::string_view binding) {
    return GlyphFor(binding, OSXGlyphs);
}

std::string InputManager::GetControllerSpriteForBindingLinux(std::string_view binding) {
    return GlyphFor(binding, LinuxGlyphs);
}

std::string InputManager::GetControllerSpriteForBindingIOS(std::string_view binding) {
    return GlyphFor(binding, IOSGlyphs);
}

}  // namespace QuillonAdventures
