#pragma once

#include "engine/render/Text.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A text, in the element "Text". The control is as large as the text.
class ViewLabel : public ViewControl {
public:
    // Only this first text is wrapped, and only when `maxWidth` is not 0.
    ViewLabel(std::string_view text, ViewLabelSize size, ViewControlAnchor anchor = MidCenter, Vector3 offset = {},
              float maxWidth = 0);

    engine::Text& Font() const;
    const std::string& Text() const { return Font().GetText(); }
    virtual void SetText(std::string_view text);
    void SetWrappedText(std::string_view text, float maxWidth);

    ViewLabel& SetBrown();
    ViewLabel& SetDarkBrown();
    ViewLabel& SetFontScale(float scale);

    void Layout() override { TakeTextSize(); }

private:
    void TakeTextSize();
};

// A text that acts as a button. An arrow points at it while it is selected or under the mouse.
class ViewButtonLabel : public ViewLabel {
public:
    ViewButtonLabel(std::string_view text, ViewLabelSize size, ViewControlAnchor anchor, Vector3 offset,
                    std::string_view command, float maxWidth = 0);

    void SetText(std::string_view text) override;
    void Create() override;
    void Highlight(bool enable, bool doSounds) override;

private:
    Vector3 ArrowOffset() const;
    void ShowArrow(bool show);
};

}  // namespace QuillonAdventures
