#pragma once

#include "engine/input/Key.h"
#include "engine/render/Plate.h"
#include "engine/render/Text.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A caption (the element "Text") on a button plate (the element "ButtonFace").
class ViewGenericButton : public ViewControl {
public:
    // `hotkey` lists the input actions that fire the button too, separated by commas.
    ViewGenericButton(std::string_view text, float width, float height, ViewControlAnchor anchor, Vector3 offset,
                      std::string_view command, std::string_view hotkey = {}, bool showHotkey = true);
    // On a plate of the caller's.
    ViewGenericButton(std::string_view text, engine::Object plate, float width, float height, ViewControlAnchor anchor,
                      Vector3 offset, std::string_view command, std::string_view hotkey = {}, bool showHotkey = true);

    std::string Command;
    std::string Hotkey;
    bool bShowHotkey;

    engine::Plate& Face() const;
    engine::Text& Font() const;
    virtual void SetText(std::string_view text);

    static std::string KeycodeToString(engine::Key key);

    void Highlight(bool enable, bool doSounds) override;
    void Update() override;
    void Layout() override;

protected:
    void ShowPlate(std::string_view sprite, bool withSound);

private:
    void AddKeyTab();
};

}  // namespace QuillonAdventures
