// The life of an animation instance: its pool, its clock and its end. Posing is in SpriterPosing.cpp.

#include "presentation/animation/SpriterAnimationBone.h"

#include <unordered_map>

#include "core/Actor.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {
namespace {

// Keyed by the animation's address, so an instance is only ever reused for the animation it was
// built for.
SceneLocal<std::unordered_map<const SpriterAnimation*, std::vector<SpriterAnimationBone*>>> IdleInstances;
// Holds the instances in use as well as the idle ones, so that EndAll reaches both.
SceneLocal<std::vector<SpriterAnimationBone*>> AllInstances;

}  // namespace

SpriterAnimationBone::SpriterAnimationBone(const SpriterAnimation& animation)
    : Bone(engine::Object::Create("SpriterAnimationBone: " + animation.ID), true, nullptr), Animation(animation) {
    const bool tappable = !animation.CollideCommand.empty();
    // Slots and Objects run parallel, one entry for each timeline in the same order.
    slots_.resize(animation.Timelines.size());
    for (Slot& slot : slots_) {
        const engine::Object object =
            tappable ? SpriteManager::CreateCollidableEmptySprite() : SpriteManager::CreateEmptySprite();
        object.SetName(animation.CollideCommand);
        object.SetParent(BoneObject, {});
        Objects.push_back(object);
        slot.Sprite = object.Require<engine::Sprite>();
        // Matches the pivots of the keys, which are measured from the image's bottom left.
        slot.Sprite->Anchor = engine::Anchor::BottomLeft;
    }
}

SpriterAnimationBone* SpriterAnimationBone::Take(const SpriterAnimation& animation, const ImageRemapTable* remap,
                                                 Color tint) {
    // An idle instance may have lost its object, along with a parent that was destroyed in the same frame.
    std::vector<SpriterAnimationBone*>& idle = IdleInstances.Get()[&animation];
    while (!idle.empty() && !idle.back()->BoneObject) idle.pop_back();
    if (idle.empty()) {
        // A new instance passes through the idle list, so that both cases share the steps below.
        idle.push_back(Make<SpriterAnimationBone>(animation));
        AllInstances->push_back(idle.back());
    }

    SpriterAnimationBone* bone = idle.back();
    idle.pop_back();
    bone->Rewind();
    bone->imageRemap_ = remap;
    bone->ColorRemap = tint;
    return bone;
}

void SpriterAnimationBone::EndAll() {
    // The list is taken out first, and each handle is cleared before its object is destroyed.
    // Whatever runs meanwhile finds a bone without an object, which Update and SkipToEnd ignore.
    // No completion is run here.
    for (SpriterAnimationBone* bone : std::exchange(AllInstances.Get(), {})) {
        bone->bStopped = true;
        std::exchange(bone->BoneObject, {}).Destroy();
    }
    IdleInstances->clear();
}

void SpriterAnimationBone::Rewind() {
    pooled_ = bStopped = bForceLoop = false;
    FrameTime = Delay = 0;
    // No key yet. Together with the full accumulator below, this makes the first update that is
    // neither delayed nor hidden enter key 0 and draw at once.
    CurrentFrame = -1;
    BaseScale = 1;
    accumulator_ = UpdateRate;
    bFlippable = true;
    SetbFlipped(false);
    BoneObject.SetActive(true);
    BoneObject.SetLocalScale({1, 1, 1});
}

void SpriterAnimationBone::Release() {
    // A second release would put the instance in the pool twice, and two users would then be given
    // the same one.
    if (pooled_) return Log::Warning("Bone was released twice: {}", Animation.ID);
    // Taken out before anything else, so that it cannot run again or stay behind for the next
    // user.
    Action completion = std::exchange(OnComplete, nullptr);

    pooled_ = true;
    // Tells a Tick or Complete still on the call stack that the instance is no longer theirs.
    ++use_;
    ParentObject = nullptr;
    imageRemap_ = nullptr;
    std::exchange(updateShell_, {}).Destroy();
    SetVisible(false);
    if (BoneObject) {
        engine::Tween::Stop(BoneObject);
        // A pooled object must not stay under its old parent, or it would be destroyed along with
        // it.
        Detach();
        BoneObject.SetActive(false);
    }

    // Not back in the pool until the completion has run, so that it cannot be handed out from in there.
    engine::Guarded("An animation's completion failed: ", [&] { engine::RunOnce(completion); });
    IdleInstances.Get()[&Animation].push_back(this);
}

void SpriterAnimationBone::SetImageRemap(ImageRemapTable remap) {
    ownRemap_ = std::move(remap);
    imageRemap_ = &ownRemap_;
}

// A hidden animation also stands still, since Update skips it. Hiding switches the sprites off, so
// showing it again has to enter the current key anew and not merely draw. Before the first key
// there is nothing to restore.
void SpriterAnimationBone::VisibilityChanged() {
    if (!BoneObject) return;
    for (const engine::Object& object : Objects) object.SetCollidable(Visible());
    if (!Visible()) {
        for (const Slot& slot : slots_) slot.Sprite->Enabled = false;
    } else if (CurrentFrame >= 0) {
        EnterKey();
        Draw();
    }
}

void SpriterAnimationBone::Update() {
    if (!BoneObject) return;
    const float seconds = engine::Time::Delta();
    // The frame that uses up the delay still only waits, and what it overshoots is not added to
    // FrameTime.
    if (Delay > 0) {
        Delay -= seconds;
        return;
    }
    if (!Visible()) return;

    FrameTime += seconds;
    accumulator_ += seconds;
    // The clock advances every frame but drawing waits for 0.03 seconds. At 0.016 a frame, that is
    // every second frame.
    if (accumulator_ >= UpdateRate) Tick();
}

// Still an ordinary update: it adds the frame's time and respects the delay and visibility.
void SpriterAnimationBone::DrawNow() {
    accumulator_ = UpdateRate;
    Update();
}

// Does not complete the animation. With Length 500, FrameTime becomes 0.5, and a later tick past
// that time ends or loops it as usual.
void SpriterAnimationBone::SkipToEnd() {
    if (!BoneObject || LastFrame() < 0) return;
    CurrentFrame = LastFrame();
    FrameTime = Animation.Length / 1000.0f;
    EnterKey();
    Draw();
}

void SpriterAnimationBone::Tick() {
    accumulator_ = 0;
    // AdvanceFrame may complete the animation, and a listener may release it. The check before
    // Draw keeps this call from drawing for a new user.
    const unsigned use = use_;

    // A frozen actor holds its pose. One that has no pose yet is frozen three keys in, with its action under way.
    if (ParentObject && ParentObject->FreezeAnimation > 0) {
        if (CurrentFrame >= 0) return;
        // Index 2 is the third key. With two keys it falls back to index 1, and with none it is -1
        // and nothing is shown.
        const int thirdKey = std::min(2, LastFrame());
        if (thirdKey < 0) return;
        CurrentFrame = thirdKey;
        FrameTime = Animation.MainlineKeys[thirdKey].Time / 1000.0f;
        EnterKey();
    } else if (!bStopped && (CurrentFrame < 0 || FrameTime * 1000 > DueTime())) {
        AdvanceFrame();
    }
    if (use == use_ && BoneObject) Draw();
}

// The time in milliseconds at which the current key is over. With keys at 0, 100 and 250 and a
// length of 400, key 0 is due at 100 and the last key at 400.
int SpriterAnimationBone::DueTime() const {
    return CurrentFrame < LastFrame() ? Animation.MainlineKeys[CurrentFrame + 1].Time : Animation.Length;
}

void SpriterAnimationBone::AdvanceFrame() {
    // Moves on by one key at a time, and from -1 to the first.
    if (CurrentFrame < LastFrame() || CurrentFrame < 0) {
        ++CurrentFrame;
        return EnterKey();
    }
    // Checked before looping, so even a looping animation holds its last key. It is stopped before
    // Complete, which would otherwise start the idle animation over the held pose.
    if (ParentObject && (ParentObject->HasTag("FreezeIdle") || ParentObject->HasProperty("FreezeIdle"))) {
        bStopped = true;
        return Complete();
    }

    // Back at the first key before anyone is told of the end, so an animation that no listener
    // replaces simply plays again.
    FrameTime = 0;
    CurrentFrame = 0;
    EnterKey();
    if (!Animation.Looping && !bForceLoop && !Animation.Idle) Complete();
}

// Each listener may release this instance, by starting another animation or by destroying the actor.
void SpriterAnimationBone::Complete() {
    // OnComplete goes first, then the actor's event, then the idle animation. The count is
    // compared again before each later step, because any step may have given this instance away.
    const unsigned use = use_;
    engine::RunOnce(OnComplete);
    if (use == use_ && ParentObject) ParentObject->FireEvent("SpriterAnimationComplete");
    if (use == use_ && ParentObject && !bStopped) ParentObject->PlaySpriterTagAnimation("Animation_Idle");
}

}  // namespace QuillonAdventures
