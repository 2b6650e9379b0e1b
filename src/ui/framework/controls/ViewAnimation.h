#pragma once

#include <optional>

#include "core/ImageRemap.h"
#include "ui/framework/ViewControl.h"

namespace QuillonAdventures {

class SpriterAnimationBone;

// A looping animation. It advances only while its view is current.
class ViewAnimation : public ViewControl {
public:
    ViewAnimation(std::string_view animation, const ImageRemapTable& imageRemap, ViewControlAnchor anchor,
                  Vector3 offset, bool destroyOnDisable = true);

    SpriterAnimationBone* Bone = nullptr;
    bool DestroyOnDisable;
    std::string Command;

    void OnEnabled() override;
    void Disable() override;
    void Update() override;
    void DestroyElements() override;

protected:
    ViewAnimation(ViewControlAnchor anchor, Vector3 offset) : ViewControl(anchor, offset), DestroyOnDisable(false) {}

    void AddShell(engine::Object shell, std::string_view name);
    void ShowBone(bool show);
};

// An animation that acts as a button. `width` and `height` reach that far to each side of its origin.
class ViewAnimationButton : public ViewAnimation {
public:
    ViewAnimationButton(std::string_view animation, ViewControlAnchor anchor, Vector3 offset,
                        std::optional<std::string_view> caption, float width, float height, std::string_view command,
                        float scale = 1);

    float Scale;

    void OnShow() override { ShowBone(true); }
    void OnHide() override { ShowBone(false); }
    void Disable() override;
};

}  // namespace QuillonAdventures
