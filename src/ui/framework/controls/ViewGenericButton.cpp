/*
 * Builds a captioned plate button tied to a command and keeps its look and its hotkey hint up to
 * date. Both constructors end in the one that takes a plate, which registers plate and caption as
 * elements, and the other methods look them up again by key. Update turns a hotkey press into a
 * command for the view manager. Layout adds or removes the hint above the button, and highlighting
 * swaps the plate's sprite.
 */
#include "ui/framework/controls/ViewGenericButton.h"

#include "core/Rules.h"
#include "engine/scene/Collider.h"
#include "presentation/AssetManager.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/TextStyle.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/controls/BorderControl.h"
#include "ui/framework/controls/ViewImage.h"
#include "ui/framework/controls/ViewLabel.h"

namespace QuillonAdventures {

namespace {

constexpr float CaptionScale = 1.15f;
constexpr float PhoneCaptionScale = 1.5f;
constexpr int KeyboardCompassLayout = 3;

}  // namespace

ViewGenericButton::ViewGenericButton(std::string_view text, float width, float height, ViewControlAnchor anchor,
                                     Vector3 offset, std::string_view command, std::string_view hotkey, bool showHotkey)
    : ViewGenericButton(text, AssetManager::GenericButtonInstance(), width, height, anchor, offset, command, hotkey,
                        showHotkey) {
    HighlightOffset = {-20, 0, -1};
    // The delegated constructor has already made the caption at scale 1.15, so these lines replace
    // its position and, on a small screen, its scale.
    const engine::Object caption = Element("Text");
    caption.SetLocalPosition({0, 2, -1});
    if (Rules::IsSmallFormFactor()) caption.SetLocalScale({PhoneCaptionScale, PhoneCaptionScale, 1});
}

ViewGenericButton::ViewGenericButton(std::string_view text, engine::Object plate, float width, float height,
                                     ViewControlAnchor anchor, Vector3 offset, std::string_view command,
                                     std::string_view hotkey, bool showHotkey)
    : ViewControl(anchor, offset), Command(command), Hotkey(hotkey), bShowHotkey(showHotkey) {
    SelectedCommand = command;
    Width = width;
    Height = height;
    plate.GetOrAdd<engine::Collider>();
    // The scene object is named after the command, but code here finds it by the element key
    // "ButtonFace".
    AddElement("ButtonFace", plate).SetName(command);
    Face().SetSize({width, height});

    const engine::Object caption = AddElement("Text", NewText(Small));
    caption.SetParent(plate, {0, 0, -1});
    caption.SetLocalScale({CaptionScale, CaptionScale, 1});
    Font().SetText(text);
}

engine::Plate& ViewGenericButton::Face() const { return Element("ButtonFace").Require<engine::Plate>(); }

engine::Text& ViewGenericButton::Font() const { return Element("Text").Require<engine::Text>(); }

void ViewGenericButton::SetText(std::string_view text) { Font().SetText(text); }

std::string ViewGenericButton::KeycodeToString(engine::Key key) {
    const std::string_view name = engine::KeyName(key);
    if (key == engine::Key::Space) return "space";
    if (key == engine::Key::Plus) return "+";
    // A key named "Alpha7" gives "7". Of the letters, only those listed below give themselves, so
    // "Q" gives "Q" and "B" gives "?". The length test keeps a longer name from matching as a
    // piece of the list.
    if (const auto digit = engine::AfterPrefix(name, "Alpha")) return *digit;
    return name.size() == 1 && engine::Contains("ACDQSVWXZ", name) ? std::string(name) : "?";
}

void ViewGenericButton::Highlight(bool enable, bool doSounds) {
    ShowPlate(enable ? "genericbutton_highlight" : "genericbutton", enable && doSounds);
}

void ViewGenericButton::ShowPlate(std::string_view sprite, bool withSound) {
    // Without a plate element there is neither a new sprite nor a sound.
    if (!Elements.Contains("ButtonFace")) return;
    SpriteManager::SetSpriteBorder(Element("ButtonFace"), "BaseAtlas1", sprite);
    if (withSound) SoundManager::PlaySound("blip_click");
}

void ViewGenericButton::Update() {
    // The search stops at the first action that is down, so two hotkeys pressed in one frame fire
    // the command once. An empty list never fires, and a hotkey works even when its hint is not
    // shown.
    if (std::ranges::any_of(engine::SplitNonEmpty(Hotkey, ','), InputManager::GetInputDown)) {
        ViewManager::Manager->FireCommand(CommandOf(Command));
    }
}

void ViewGenericButton::Layout() {
    const bool wanted = !Hotkey.empty() && bShowHotkey && ViewDungeon::CompassSize == KeyboardCompassLayout;
    if (!wanted) {
        DestroyControl("KeyTab");
    } else if (!HasChild("KeyTab")) {
        AddKeyTab();
        // A tab added after the button was enabled has to be enabled here, and only while the
        // button is visible.
        if (bEnabled && !bHidden()) (*this)["KeyTab"].Enable();
    }
}

void ViewGenericButton::AddKeyTab() {
    if (const std::string glyph = InputManager::GetControllerSpriteForInput(Hotkey); !glyph.empty()) {
        Add<ViewImage>("KeyTab", glyph, TopCenter, Vector3(0, 40, -1), 0.65f);
        return;
    }
    auto& cap =
        Add<ImagePanelControl>("KeyTab", "HotkeyBorderPrefab", TopCenter, Vector3(0, 19, -1), "___hotkeyplate", 34, 34);
    const auto& label =
        cap.Add<ViewLabel>("Text", InputManager::GetKeyText(Hotkey), Tiny, MidCenter, Vector3(0, 0, -1));
    // The cap widens for long key names but never shrinks: a label 40 wide asks for 56, while one
    // 10 wide asks for 26 and leaves a cap of 34 alone.
    cap.SetWidth(std::max(cap.Width, label.Width + 16));
}

}  // namespace QuillonAdventures
