#pragma once

#include "engine/render/Sprite.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// One atlas sprite, in the element "ButtonFace".
class ViewImage : public ViewControl {
public:
    // The picture is drawn at `scale`, but the control keeps the sprite's unscaled size.
    explicit ViewImage(std::string_view sprite, ViewControlAnchor anchor = MidCenter, Vector3 offset = {},
                       float scale = 1, bool reusable = false);
    // Here `scale` scales the object and the control's size alike.
    ViewImage(std::string_view sprite, engine::Anchor imageAnchor, ViewControlAnchor anchor, Vector3 offset = {},
              bool reusable = false, float scale = 1, std::string_view command = {}, bool collidable = false);

    std::string Command;

    engine::Sprite& Sprite() const;
    const std::string& Image() const { return image_; }
    ViewImage& SetImage(std::string_view sprite);  // and takes its unscaled size
    ViewImage& SetImageNoSize(std::string_view sprite);
    ViewImage& SetScale(float x, float y);
    ViewImage& SetSize(float width, float height);  // stretches the picture
    ViewImage& Turn(float degrees);                 // counter-clockwise

    void DestroyElements() override;

private:
    std::string image_;
    bool reusable_;
};

// A picture that is not in an atlas.
class DumbImageControl : public ViewControl {
public:
    DumbImageControl(std::string_view image, ViewControlAnchor anchor, Vector3 offset = {});

    std::string Command;

    const std::string& Image() const { return image_; }
    void SetImage(std::string_view image);

private:
    void TakeImageSize();

    std::string image_;
};

// A backdrop: an atlas sprite stretched over the screen, or a plain image repeated across it.
class ViewBackground : public ViewControl {
public:
    explicit ViewBackground(std::string_view sprite, float depth = 0, float alpha = 1);
    ViewBackground(std::string_view sprite, int width, int height, float alpha);

    float Alpha;

    void SetImage(std::string_view sprite);
    void Layout() override;
};

// A plain image repeated that many times across and up, each at its own size.
engine::Object CreateTiledImage(std::string_view image, Vector2 repeats);

}  // namespace QuillonAdventures
