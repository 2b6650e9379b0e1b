/*
 * Runs picture buttons that can change their look under the mouse, and a component that flashes a
 * sprite when pressed. Both ButtonControl constructors set up the face through AddFace, which also
 * sizes the control. A hover collider then calls Highlight, which swaps the face between the
 * highlight picture and BaseSprite. exButton stands apart and times its flash itself, from Press
 * to a later Update.
 */
#include "ui/framework/controls/ButtonControl.h"

#include "engine/base/Time.h"
#include "engine/scene/Collider.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {

ButtonControl::ButtonControl(std::string_view sprite, ViewControlAnchor anchor, Vector3 offset,
                             std::string_view command, float scale)
    : ViewControl(anchor, offset), Command(command), BaseSprite(sprite), scale_(scale) {
    AddFace(SpriteManager::CreateCollidableSprite(sprite, engine::Anchor::MiddleCenter, false));
}

ButtonControl::ButtonControl(std::string_view sprite, std::string_view hoverSprite, ViewControlAnchor anchor,
                             Vector3 offset, std::string_view command, float scale)
    : ViewControl(anchor, offset),
      Command(command),
      BaseSprite(sprite),
      HoverSprite(hoverSprite),
      scale_(scale),
      highlightImage_(hoverSprite) {
    AddFace(SpriteManager::CreateSprite(sprite, engine::Anchor::MiddleCenter, false));
    // With the same picture for both states the swap shows nothing, so HighlightArrowImage is
    // blanked only when they differ.
    if (sprite != hoverSprite) HighlightArrowImage = BlankSprite;
    AddHoverCollider();
}

void ButtonControl::AddFace(engine::Object face) {
    SelectedCommand = Command;
    image_ = BaseSprite;
    AddElement("ButtonFace", face).SetName(Command);
    face.SetLocalScale({scale_, scale_, 1});
    Width = Sprite().Width() * scale_;
    Height = Sprite().Height() * scale_;
}

// Call it after AddFace, which sets the Width and Height used here. The callbacks go through
// Highlight, so they pick up a highlight picture that is changed later.
void ButtonControl::AddHoverCollider() {
    bHasCollider = true;
    AddCollider(
        Width, Height, Command, [this] { Highlight(true, true); }, [this] { Highlight(false, false); });
}

engine::Sprite& ButtonControl::Sprite() const { return Element("ButtonFace").Require<engine::Sprite>(); }

void ButtonControl::SetImage(std::string_view sprite) {
    image_ = sprite;
    SpriteManager::SetSprite(Element("ButtonFace"), image_);
    Width = Sprite().Width() * scale_;
    Height = Sprite().Height() * scale_;
}

void ButtonControl::SetHighlightImage(std::string_view sprite) {
    HoverSprite = highlightImage_ = sprite;
    // A collider made earlier already calls Highlight, so the new picture is enough.
    if (bHasCollider) return;
    AddHoverCollider();
    const engine::Object face = Element("ButtonFace");
    Element("_Collider").SetParent(face, {0, 0, -1000});
    // Empties the face's own box, leaving the hover collider to be hit in its place.
    if (auto* own = face.Get<engine::Collider>()) own->SetBox({});
}

// Works on top of the constructor's scale: a sprite 80 wide with x 1.5 and scale_ 0.5 gives a
// Width of 60.
ButtonControl& ButtonControl::SetScale(float x, float y) {
    Sprite().Scale = {x, y};
    Width = Sprite().Width() * x * scale_;
    Height = Sprite().Height() * y * scale_;
    return *this;
}

void ButtonControl::Highlight(bool enable, bool doSounds) {
    if (!highlightImage_.empty()) {
        // Without a face the base class is not told of the highlight either.
        if (!Elements.Contains("ButtonFace")) return;
        SpriteManager::SetSprite(Element("ButtonFace"), enable ? highlightImage_ : BaseSprite);
    }
    ViewControl::Highlight(enable, doSounds);
}

void exButton::Press() {
    // A press during the flash is ignored and does not prolong it.
    if (pressedAt_) return;
    SpriteManager::SetSprite(Owner(), "UIAtlas", Clicked);
    pressedAt_ = engine::Time::Real();
}

void exButton::Update() {
    // Pressed at 10.0 with a duration of 0.5, it still shows Clicked at 10.5 and changes back at
    // the first update after that.
    if (!pressedAt_ || engine::Time::Real() - *pressedAt_ <= PulseDuration) return;
    SpriteManager::SetSprite(Owner(), "UIAtlas", Normal);
    pressedAt_.reset();
}

}  // namespace QuillonAdventures
