/*
 * Plays out the end of a body over a fixed life: each Update turns, shrinks and fades it by the
 * share of life left, and a flung one also flies in an arc. Start has to run first, since the size
 * it records is what Update scales down from.
 */
#include "presentation/effects/Murderboat.h"

#include "core/Rules.h"
#include "engine/base/Time.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

Murderboat::Murderboat(Bone& body, Style style, float life)
    : body_(body),
      style_(style),
      initialLife_(life),
      life_(life),
      velocity_{Rules::Random(-590, 590), Rules::Random(590, 620), 0},
      spin_(Rules::Random(1330, 1390) / (style == Style::Doorway ? 2.5f : 1.0f)) {}

// Moves the centre of the spin from the feet to about the middle of the picture.
void Murderboat::Start() {
    initialScale_ = Owner().LocalScale();
    Owner().Move({0, 24, 0});
    for (const engine::Object piece : Owner().Children()) {
        piece.SetLocalPosition(piece.LocalPosition() - Vector3(0, 32, 0));
    }
}

void Murderboat::Update() {
    constexpr float gravity = 1200;
    const float seconds = engine::Time::Delta();
    life_ -= seconds;
    if (life_ <= 0) return Finish();

    // Falls from 1 towards 0. A life of zero or less has already finished above, so this never
    // divides by zero.
    const float left = life_ / initialLife_;
    if (style_ == Style::Flung) {
        velocity_.y -= gravity * seconds;
        Owner().Move(velocity_ * seconds);
    }
    // A doorway spin quickens from its base rate towards twice that: with a quarter of the life
    // left it turns 1.75 times as fast.
    const float hurry = style_ == Style::Doorway ? 2 - left : 1;
    Owner().Rotate({0, 0, spin_ * hurry * seconds});
    Owner().SetLocalScale(initialScale_ * Vector3(left, left, 1));

    if (SpriterAnimationBone* animation = body_.AsAnimation()) {
        animation->ColorRemap.a = left;
        animation->UpdateColor();
    }
}

void Murderboat::Finish() {
    Remove();
    body_.Destroy();
}

}  // namespace QuillonAdventures
