#include "presentation/effects/Murderboat.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

Murderboat::Murderboat(Bone& body, Style style, float life)
    : Body_(body),
      Style_(style),
      InitialLife_(life),
      Life_(life),
      Velocity_{Rules::Random(-590, 590), Rules::Random(590, 620), 0},
      Spin_(Rules::Random(1330, 1390) / (style == Style::Doorway ? 2.5f : 1.0f)) {}

// Moves the centre of the spin from the feet to about the middle of the picture.
void Murderboat::Start() {
    InitialScale_ = Owner().LocalScale();
    Owner().Move({0, 24, 0});
    for (const engine::Object piece : Owner().Children()) {
        piece.SetLocalPosition(piece.LocalPosition() - Vector3(0, 32, 0));
    }
}

void Murderboat::Update() {
    constexpr float gravity = 1200;
    const float seconds = engine::Time::Delta();
    Life_ -= seconds;
    if (Life_ <= 0) return Finish();

    const float left = Life_ / InitialLife_;
    if (Style_ == Style::Flung) {
        Velocity_.y -= gravity * seconds;
        Owner().Move(Velocity_ * seconds);
    }
    const float hurry = Style_ == Style::Doorway ? 2 - left : 1;
    Owner().Rotate({0, 0, Spin_ * hurry * seconds});
    Owner().SetLocalScale(InitialScale_ * Vector3(left, left, 1));

    if (SpriterAnimationBone* animation = Body_.AsAnimation()) {
        animation->ColorRemap.a = left;
        animation->UpdateColor();
    }
}

void Murderboat::Finish() {
    Remove();
    Body_.Destroy();
}

}  // namespace QuillonAdventures
