/*
 * Builds the page on which the player rebinds input actions. Entering it fills the list with a row
 * for each action that is not hidden, and a press on a row's button comes back to OnCommand as a
 * "Remap" command, which opens a notice and starts a capture in the engine. The child "Scanning"
 * is itself the state: while it exists, Update only waits for the capture to end, then has the
 * button redrawn and the notice removed. Leaving or rebuilding the page cancels a capture.
 */
#include "ui/framework/views/ViewBindings.h"

#include <algorithm>
#include <cmath>

#include "core/Rules.h"
#include "engine/input/Bindings.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "ui/framework/Controls.h"
#include "ui/framework/views/Dialogs.h"

namespace QuillonAdventures {

namespace {

// Shows one binding, as a glyph where there is one.
class ViewBindingButton : public ViewGenericButton {
public:
    // The command names the slot before the action, "Remap:2:7" for slot 2 of action 7, and
    // OnCommand must read them back in that order. The sizes are cut to whole units: at scale 1.5
    // the height of 82.5 becomes 82.
    ViewBindingButton(int action, int slot, float scale, Vector3 offset)
        : ViewGenericButton({}, AssetManager::BrownButtonPrefab(), std::trunc(220 * scale), std::trunc(55 * scale),
                            MidLeft, offset, fmt::format("Command-Remap:{}:{}", slot, action)),
          action_(action),
          slot_(slot) {}

    void Create() override {
        Element("Text").SetLocalPosition({0, 2, -1});
        Add<ViewImage>("Image", BlankSprite, MidCenter, Vector3(0, 2, -1), 0.6f);
        ShowBinding();
    }

    // Reads the binding afresh from the engine, so EndScan can call it again after a change.
    // Either the glyph or the text is filled and the other is blanked, so that nothing of the
    // former binding stays behind.
    void ShowBinding() {
        const std::string binding = engine::Bindings::Text(action_, slot_);
        const std::string glyph = InputManager::GetControllerSpriteForBinding(binding);
        Child<ViewImage>("Image").SetImage(glyph.empty() ? BlankSprite : glyph);
        SetText(glyph.empty() ? ViewBindings::MapReadable(binding) : "");
    }

    void Highlight(bool enable, bool doSounds) override {
        ShowPlate(enable ? "BrownButtonHighlight" : "BrownButton", enable && doSounds);
    }

private:
    int action_;
    int slot_;
};

// One action: its name and a button for each slot.
class InputRemapControl : public ViewControl {
public:
    InputRemapControl(int action, Vector3 offset, float scale)
        : ViewControl(TopLeft, offset), action_(action), scale_(scale) {
        Width = 400 * scale;
        // EnterView steps down the list by this height: 60 at scale 1, 90 at 1.5.
        Height = 60 * scale;
    }

    // Slot 0 of an action's texts is its name; slots 1 and 2 are its bindings.
    void Create() override {
        // The second and third parts of an action stand under the name of the first.
        const std::string name = engine::Bindings::Text(action_, 0);
        const bool continued = name.ends_with("(2)") || name.ends_with("(3)");
        const std::string text = continued ? "" : ViewBindings::MapReadable(engine::ReplaceAll(name, " (1)", ""));
        auto& label = Add<ViewLabel>("Text", text, Tiny, MidLeft, Vector3(LabelEnd, 0, 0));
        label.SetFontScale(scale_);  // as large as the buttons beside it
        // A long name is lettered smaller, so that it begins inside the plate's rim.
        const float room = Offset.x + LabelEnd - SettingsPage::RowsLeft();
        // In a row at x 120 the room is 120 + 180 - 28 = 272, so a name 340 wide is drawn at 0.8
        // of its scale. The shift to the left below must come after this, as it uses the final
        // width to end the name at LabelEnd.
        if (label.Width > room) label.SetFontScale(scale_ * room / label.Width);
        label.Offset.x -= label.Width;
        Add<ViewBindingButton>("C1", action_, 1, scale_, Vector3(210, 0, 0));
        // At scale 1.5 the second button begins 345 after the first, which is 330 wide, and so
        // leaves a gap of 15.
        Add<ViewBindingButton>("C2", action_, 2, scale_, Vector3(210 + 230 * scale_, 0, 0));
    }

private:
    static constexpr float LabelEnd = 180;  // from the row's left, where the name ends

    int action_;
    float scale_;
};

// Must match the ids given in EnterView and in the row's Create, as in "Settings,Input7,C2". Both
// the navigation grid and EndScan find the buttons by it.
std::string BindingButtonPath(int action, int slot) { return fmt::format("Settings,Input{},C{}", action, slot); }

}  // namespace

std::string ViewBindings::MapReadable(std::string_view name) {
    static constexpr std::pair<std::string_view, std::string_view> Labels[] = {
        {"North", "Move North"},         {"South", "Move South"},      {"West", "Move West"},
        {"East", "Move East"},           {"Ability 1", "Use Power 1"}, {"Ability 2", "Use Power 2"},
        {"Ability 3", "Use Power 3"},    {"Ability 4", "Use Power 4"}, {"Use Item", "Select Consumable"},
        {"Inventory", "View Equipment"}, {"System", "Go to Menu"},     {"Use", "Use Consumable"},
        {"Keep", "Keep Consumable"},     {"Cash", "Cash Consumable"},
    };
    // Only a whole name matches, so that "Use" does not catch "Use Item".
    for (const auto& [action, label] : Labels) {
        if (action == name) return std::string(label);
    }
    using engine::ReplaceAll;
    // Names of keys end up here: "Alpha1" becomes "1", "Keypad5" becomes "Numpad 5" and "UpArrow"
    // becomes "Up Arrow".
    return ReplaceAll(ReplaceAll(ReplaceAll(name, "Alpha", ""), "Keypad", "Numpad "), "Arrow", " Arrow");
}

namespace {

// On a screen wider than 1024 the rows move right by half the difference, and stand in the plate's middle.
float WideScreenMargin() { return std::trunc(std::max(ViewControl::ScreenWidth() - 1024, 0.0f) / 2); }

}  // namespace

// The 70 is the depth at which EnterView places the "Defaults" button, the highest row; the two
// must change together. The title reaches down 65 and so ends just above it.
void ViewBindings::CreateControls() { AddPage(1, {"Controls", 365 + WideScreenMargin(), 65}, 70); }

// Empties the list and the grid before filling them, so that entering again leaves no row twice
// and shows the present bindings.
void ViewBindings::EnterView() {
    const bool phone = Rules::IsSmallFormFactor();
    const float margin = WideScreenMargin();
    ViewPanel& list = List();
    list.Clear();
    // On a phone as large as the rows' buttons, so that its larger lettering has room.
    const float scale = phone ? 1.5f : 1;
    list.Add<ViewGenericButton>("Defaults", "Use Defaults", 270 * scale, 60 * scale, TopLeft,
                                Vector3(230 + margin, -70, 0), "Command-Defaults");
    NavGrid = {{"Settings,Defaults"}};

    Vector3 offset((phone ? 80 : 120) + margin, -220, 0);
    for (int action = 0; action < engine::Bindings::Count(); ++action) {
        // Hidden actions are skipped but keep their number: without action 3, "Input2" is followed
        // by "Input4". The number in an id is thus the engine's index, not the row's place in the
        // list.
        if (engine::Contains(engine::Bindings::Text(action, 0), "(H)")) continue;
        offset.y -= list.Add<InputRemapControl>(fmt::format("Input{}", action), action, offset, scale).Height;
        NavGrid.push_back({BindingButtonPath(action, 1), BindingButtonPath(action, 2)});
    }
    SelectDefault("Settings,Defaults");
    InternalLayout();
}

// Drops the capture without redrawing the button, unlike EndScan. It also runs when nothing is
// being captured, as on an ordinary leaving.
void ViewBindings::CancelScan() {
    engine::Bindings::CancelCapture();
    Panel->DestroyControl("Scanning");
}

void ViewBindings::Update() {
    // During a capture no command is accepted, so a key pressed to be bound does not also work the
    // page.
    if (HasChild("Scanning")) {
        if (!engine::Bindings::Capturing()) EndScan();
        return;
    }
    if (const auto command = AcceptedCommand()) OnCommand(*command);
    SoundManager::Update();
}

// Brings a selection that has left the screen back into it.
void ViewBindings::AfterUINavigate() {
    if (!CurrentlySelected) return;
    const float y = CurrentlySelected->Position().y;
    // Heights are measured from the screen's middle. On a panel 768 high, a button 55 high at y
    // -380 reaches 407.5, past 384, and the list scrolls by 380 to bring it to the middle. The
    // title band is dealt with afterwards, at the new position.
    if (std::abs(y) + CurrentlySelected->Height / 2 > Panel->Height / 2) List().Scroll(0, -y, true);
    KeepSelectionInSight();
}

bool ViewBindings::OnCommand(std::string_view command) {
    if (command == "Calibrate") {
        engine::Bindings::Calibrate();
    } else if (command == "Defaults") {
        CancelScan();
        ViewGenericYesNo::Show("", "Are you sure you want to reset bindings to the defaults?",
                               engine::Bindings::ResetToDefaults);
    } else if (command.starts_with("Remap:")) {
        const std::vector<std::string> words = engine::Split(command, ':');
        // The words of "Remap:2:7" are the command, the slot and the action, while BeginScan takes
        // the action first.
        BeginScan(engine::ParseInt(words.at(2)), engine::ParseInt(words.at(1)));
    } else if (command == "Back") {
        Manager->SetView("System");
    }
    return false;
}

// Does nothing while a notice is up, so the remembered action and slot stay those of the running
// capture until EndScan looks up their button.
void ViewBindings::BeginScan(int action, int slot) {
    if (HasChild("Scanning")) return;
    scanningItem_ = action;
    scanningSlot_ = slot;
    const std::string prompt = fmt::format("Press a key or button to bind to {}.", engine::Bindings::Text(action, 0));
    auto& notice = Add<ViewGenericButton>("Scanning", "", 700, 200, MidCenter, Vector3(0, 0, -100), "");
    notice.SetText(ClipText(prompt, notice.Font(), notice.Width - 40));
    notice.Enable();
    InternalLayout();
    // Cleared before the capture begins, so that the press that chose the button is not taken as
    // its new binding.
    InputManager::ClearPresses();
    engine::Bindings::BeginCapture(action, slot);
}

// Needs the row to be still in the list, since the path is followed without a check; leaving or
// rebuilding the page removes the notice first, so this is not reached then.
void ViewBindings::EndScan() {
    dynamic_cast<ViewBindingButton&>(*Panel->FindPath(BindingButtonPath(scanningItem_, scanningSlot_))).ShowBinding();
    DestroyControl("Scanning");
    InternalLayout();
    // The key just bound must not act as a command in the next update.
    InputManager::ClearPresses();
}

}  // namespace QuillonAdventures
