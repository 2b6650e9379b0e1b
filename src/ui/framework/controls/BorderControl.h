#pragma once

#include "engine/render/Plate.h"
#include "engine/render/Text.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

// A nine-slice plate (the element "Image", named `command`) with an empty medium text on it (the element "Text").
class BorderControl : public ViewControl {
public:
    BorderControl(engine::Object border, ViewControlAnchor anchor, Vector3 offset, std::string_view command,
                  float width, float height);

    engine::Object Plate;

    engine::Plate& Face() const { return Plate.Require<engine::Plate>(); }
    engine::Text& Font() const;

    // Of the plate and the control together.
    void SetSize(float width, float height);
    void SetWidth(float width);
};

// The same on a new plate from the template "Prefabs/" + `prefab`. Without a size it is as large as the screen.
class ImagePanelControl : public BorderControl {
public:
    ImagePanelControl(std::string_view prefab, ViewControlAnchor anchor, Vector3 offset = {},
                      std::string_view command = {}, float width = ScreenWidth(), float height = ScreenHeight());
};

// A small text on a parchment plate.
class ViewGenericLabelPanel : public ViewControl {
public:
    ViewGenericLabelPanel(std::string_view text, float width, float height, ViewControlAnchor anchor,
                          Vector3 offset = {});

    void SetText(std::string_view text);
};

}  // namespace QuillonAdventures
