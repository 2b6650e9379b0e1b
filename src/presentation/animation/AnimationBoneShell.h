#pragma once

#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

// Carries an animation outside any skeleton, for controls and cards. The picture follows the shell's position,
// but not its scale or rotation.
class AnimationBoneShell final : public engine::Component {
public:
    SpriterAnimationBone* const Bone;
    bool DoUpdate = true;  // when false, only ForceUpate moves the animation on

    explicit AnimationBoneShell(SpriterAnimationBone& bone) : Bone(&bone) {}

    void ForceUpate();

    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override { Bone->Release(); }

private:
    void CarryPicture() const;
};

}  // namespace QuillonAdventures
