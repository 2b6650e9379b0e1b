#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A picture that acts as a button, in the element "ButtonFace".
class ButtonControl : public ViewControl {
public:
    ButtonControl(std::string_view sprite, ViewControlAnchor anchor, Vector3 offset, std::string_view command,
                  float scale = 1);
    // With another picture for while it is selected or under the mouse.
    ButtonControl(std::string_view sprite, std::string_view hoverSprite, ViewControlAnchor anchor, Vector3 offset,
                  std::string_view command, float scale = 1);

    std::string Command;
    std::string BaseSprite;  // what a highlight goes back to; SetImage does not change it
    std::string HoverSprite;
    bool bHasCollider = false;  // the hover collider, which is made once

    engine::Sprite& Sprite() const;
    const std::string& Image() const { return image_; }
    void SetImage(std::string_view sprite);
    const std::string& HighlightImage() const { return highlightImage_; }
    void SetHighlightImage(std::string_view sprite);
    ButtonControl& SetScale(float x, float y);

    void Highlight(bool enable, bool doSounds) override;

private:
    void AddFace(engine::Object face);
    void AddHoverCollider();

    float scale_;
    std::string image_;
    std::string highlightImage_;
};

// Shows another sprite of "UIAtlas" for a moment when pressed.
class exButton : public engine::Component {
public:
    std::string Normal;
    std::string Clicked;
    double PulseDuration = 0.5;

    void Press();
    void Update() override;

private:
    std::optional<double> pressedAt_;
};

}  // namespace QuillonAdventures
