/*
 * Builds controls that lay a text over a resizable plate. BorderControl takes a plate from its
 * caller, and ImagePanelControl hands it one instantiated from a template. ViewGenericLabelPanel
 * does not derive from them, but assembles its own plate and text in the same way.
 */
#include "ui/framework/controls/BorderControl.h"

#include "engine/render/Template.h"
#include "engine/scene/Collider.h"
#include "presentation/AssetManager.h"
#include "ui/framework/TextStyle.h"

namespace QuillonAdventures {

BorderControl::BorderControl(engine::Object border, ViewControlAnchor anchor, Vector3 offset, std::string_view command,
                             float width, float height)
    : ViewControl(anchor, offset), Plate(border) {
    // Keeps a collider that the plate already has and adds one only if it is missing.
    Plate.GetOrAdd<engine::Collider>();
    AddElement("Image", Plate).SetName(command);
    AddElement("Text", NewText(Medium)).SetParent(Plate, {0, 0, -20});
    SetSize(width, height);
}

engine::Text& BorderControl::Font() const { return Element("Text").Require<engine::Text>(); }

// Plate and control have to change together, since Width and Height are copies that do not follow
// the face.
void BorderControl::SetSize(float width, float height) {
    Face().SetSize({width, height});
    Width = width;
    Height = height;
}

void BorderControl::SetWidth(float width) {
    Face().SetWidth(width);
    Width = width;
}

ImagePanelControl::ImagePanelControl(std::string_view prefab, ViewControlAnchor anchor, Vector3 offset,
                                     std::string_view command, float width, float height)
    : BorderControl(engine::Instantiate(fmt::format("Prefabs/{}", prefab)), anchor, offset, command, width, height) {}

ViewGenericLabelPanel::ViewGenericLabelPanel(std::string_view text, float width, float height, ViewControlAnchor anchor,
                                             Vector3 offset)
    : ViewControl(anchor, offset) {
    // The text hangs on the plate, so the plate has to exist first, and SetText below needs the
    // text element in turn.
    const engine::Object plate = AddElement("ButtonFace", AssetManager::BuildingBackplateInstance());
    plate.GetOrAdd<engine::Collider>();
    plate.SetName(fmt::format("LabelPanel: {}", text));
    plate.Require<engine::Plate>().SetSize({width, height});
    AddElement("Text", NewText(Small)).SetParent(plate, {0, 0, -1});
    SetText(text);
    Width = width;
    Height = height;
}

// Changes the text alone: the plate keeps its size and the name made from the first text.
void ViewGenericLabelPanel::SetText(std::string_view text) { Element("Text").Require<engine::Text>().SetText(text); }

}  // namespace QuillonAdventures
