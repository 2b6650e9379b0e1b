/*
 * Keeps an animation going when no skeleton updates it. UpdateViaShell adds a bare helper object
 * that does nothing but call the bone's Update each frame, while GetShell gives the caller an
 * object that also places the picture and can be picked. The bone is not a child of its shell, so
 * its position has to be copied over every frame.
 */
#include "presentation/animation/AnimationBoneShell.h"

#include "engine/scene/Collider.h"

namespace QuillonAdventures {
namespace {

// Drives an animation on a named bone.
class UpdateShell final : public engine::Component {
public:
    explicit UpdateShell(SpriterAnimationBone& bone) : bone_(bone) {}

    void Update() override { bone_.Update(); }

private:
    SpriterAnimationBone& bone_;
};

}  // namespace

void SpriterAnimationBone::UpdateViaShell() {
    // A second shell would run the clock twice in each frame.
    if (updateShell_) return Log::Error("Already had an update shell.");
    updateShell_ = engine::Object::Create(fmt::format("___{} updateshell", Animation.ID));
    updateShell_.Add<UpdateShell>(*this);
}

engine::Object SpriterAnimationBone::GetShell(float width, float height, Vector3 center, std::string_view name) {
    const engine::Object shell = engine::Object::Create(name);
    shell.Add<AnimationBoneShell>(*this);
    // The sizes are half extents: a width of 30 makes a box 60 wide. If either is zero there is no
    // collider.
    if (width > 0 && height > 0) shell.Add<engine::Collider>().SetBox({2 * width, 2 * height}, Vector2(center));

    // Looping is forced before the first update, and the bone is made visible before DrawNow,
    // because Update does nothing for a hidden one.
    bForceLoop = true;
    SetVisible(true);
    DrawNow();
    return shell;
}

// Works whatever DoUpdate says, and places the picture before it is drawn.
void AnimationBoneShell::ForceUpate() {
    CarryPicture();
    Bone->Update();
}

void AnimationBoneShell::Update() {
    if (DoUpdate) Bone->Update();
}

// Late, so that the picture does not trail a frame behind a card that scrolls.
void AnimationBoneShell::LateUpdate() { CarryPicture(); }

void AnimationBoneShell::CarryPicture() const {
    if (Bone->BoneObject) Bone->BoneObject.SetPosition(Owner().Position());
}

}  // namespace QuillonAdventures
