/*
 * Shows a pooled animation as a control, driven by the control's own updates. The constructors
 * take a bone and register its shell as the element "ButtonFace", hidden until OnEnabled shows it.
 * Each Update then moves the shell to the control's position and advances it by hand. Bone is null
 * once the elements are destroyed, so the methods that run later check it first.
 */
#include "ui/framework/controls/ViewAnimation.h"

#include "presentation/animation/AnimationBoneShell.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/animation/SpriterAnimationManager.h"
#include "ui/framework/TextStyle.h"

namespace QuillonAdventures {

namespace {

SpriterAnimationBone* StartAnimation(std::string_view id) {
    return SpriterAnimationBone::Take(SpriterAnimationManager::GetAnimation(id), nullptr, Colors::White);
}

}  // namespace

ViewAnimation::ViewAnimation(std::string_view animation, const ImageRemapTable& imageRemap, ViewControlAnchor anchor,
                             Vector3 offset, bool destroyOnDisable)
    : ViewControl(anchor, offset),
      Bone(StartAnimation(animation)),
      DestroyOnDisable(destroyOnDisable),
      Command(fmt::format("ViewAnimation:{}", animation)) {
    Bone->SetImageRemap(imageRemap);
    AddShell(Bone->GetShell(), fmt::format("ViewAnimationElement: {}", animation));
}

void ViewAnimation::AddShell(engine::Object shell, std::string_view name) {
    AddElement("ButtonFace", shell).SetName(name);
    // Stops the shell from updating by itself, so that it moves on only through ForceUpate in
    // Update.
    shell.Require<AnimationBoneShell>().DoUpdate = false;
    SetNoTween();
    ShowBone(false);
}

void ViewAnimation::ShowBone(bool show) {
    if (Bone) Bone->SetVisible(show);
}

void ViewAnimation::OnEnabled() {
    if (!Bone) Log::Info("Bone's null");
    ShowBone(true);
    // Places the shell at once instead of leaving it where it was until the next update.
    Update();
}

void ViewAnimation::Disable() {
    ShowBone(false);
    // With DestroyOnDisable false the bone is only hidden, and OnEnabled can show it again.
    if (DestroyOnDisable) Clear();
}

void ViewAnimation::Update() {
    if (!Bone) return;
    const engine::Object shell = Element("ButtonFace");
    shell.SetActive(true);
    shell.SetPosition(Position());
    shell.Require<AnimationBoneShell>().ForceUpate();
}

// The shell hands the animation back to its pool as it goes.
void ViewAnimation::DestroyElements() {
    // The pointer is dropped right after the shell goes, since the pool may give the same bone to
    // another user.
    ViewControl::DestroyElements();
    Bone = nullptr;
}

// Uses the protected base constructor, which leaves Bone null and DestroyOnDisable false, so the
// bone is taken here and outlasts being disabled.
ViewAnimationButton::ViewAnimationButton(std::string_view animation, ViewControlAnchor anchor, Vector3 offset,
                                         std::optional<std::string_view> caption, float width, float height,
                                         std::string_view command, float scale)
    : ViewAnimation(anchor, offset), Scale(scale) {
    Command = command;
    Bone = StartAnimation(animation);
    Bone->BaseScale = scale;
    AddShell(Bone->GetShell(width, height), command);
    if (!caption) return;
    const engine::Object text = AddElement("ButtonText", NewText(Medium));
    text.Require<engine::Text>().SetText(*caption);
    // Hung on the animation's first object rather than on the shell, so the caption moves with
    // that object.
    text.SetParent(Bone->Objects.at(0), {210, 85, -10});
    // Repeated because the caption was added after AddShell had made this call.
    SetNoTween();
}

void ViewAnimationButton::Disable() {
    ViewAnimation::Disable();
    ViewControl::Disable();  // NOLINT(bugprone-parent-virtual-call): ViewAnimation leaves this out
}

}  // namespace QuillonAdventures
