#pragma once

#include "engine/render/Sprite.h"
#include "presentation/Bone.h"
#include "presentation/animation/SpriterAnimation.h"

namespace QuillonAdventures {

// A playing animation. Instances are pooled: once one has been released, whoever held it must let go of it.
class SpriterAnimationBone final : public Bone {
public:
    static constexpr float UpdateRate = 0.03f;  // seconds between drawings

    const SpriterAnimation& Animation;
    Actor* ParentObject = nullptr;        // the actor whose body this is: it is told of the end, and can freeze it
    std::vector<engine::Object> Objects;  // a sprite for each timeline, with its origin at the bottom left
    Action OnComplete;                    // runs at the end or on release, whichever comes first
    Color ColorRemap;
    float FrameTime = 0;    // seconds into the animation
    int CurrentFrame = -1;  // the mainline key
    float BaseScale = 1;
    float Delay = 0;  // seconds to wait before going on
    bool bForceLoop = false;
    bool bStopped = false;  // holds its key

    // From the pool or new. It follows later changes to the table, which must outlive its use.
    static SpriterAnimationBone* Take(const SpriterAnimation& animation, const ImageRemapTable* remap, Color tint);
    static void EndAll();

    explicit SpriterAnimationBone(const SpriterAnimation& animation);

    void SetImageRemap(ImageRemapTable remap);
    bool IsIdleAnimation() const { return Animation.Idle; }

    void Update();       // once a frame, by whoever drives it
    void DrawNow();      // an Update that does not wait for its turn to draw
    void SkipToEnd();    // draws the last key
    void UpdateColor();  // applies ColorRemap without drawing

    void Release();
    void Destroy() override { Release(); }
    SpriterAnimationBone* AsAnimation() override { return this; }

    // Has it updated every frame until it is released.
    void UpdateViaShell();
    // A new object that carries the animation, looping, and releases it when destroyed (see AnimationBoneShell).
    // It can be picked within width and height to either side of the centre.
    engine::Object GetShell(float width = 0, float height = 0, Vector3 center = {}, std::string_view name = {});

private:
    struct Slot {
        engine::Ref<engine::Sprite> Sprite;
        const SpriterObjectRef* Ref = nullptr;  // null while it shows nothing
        const SpriterKey* From = nullptr;
        const SpriterKey* To = nullptr;
        int EndTime = 0;
        Vector2 Fit{1, 1};  // brings a replacement image to the size of the one it replaces
        float Opacity = 1;
    };

    struct Joint {
        Vector2 Position;
        Vector2 Scale{1, 1};
        float Angle = 0;

        Vector2 Carry(Vector2 point) const;
    };

    void FlipObject() override {}  // the next drawing does it
    void VisibilityChanged() override;

    void Rewind();
    void Tick();
    int LastFrame() const { return static_cast<int>(Animation.MainlineKeys.size()) - 1; }
    int DueTime() const;
    void AdvanceFrame();
    void Complete();
    bool BlendsToStart() const;
    void EnterKey();
    int NextKeyOf(std::size_t timeline) const;
    void ShowImage(Slot& slot, const SpriterFile& file) const;

    void Draw();
    float Progress(const SpriterKey& from, int endTime) const;
    void PoseJoints();
    void PoseSlot(Slot& slot, engine::Object object, float opacityLimit) const;

    std::vector<Slot> slots_;
    std::vector<Joint> joints_;
    const ImageRemapTable* imageRemap_ = nullptr;
    ImageRemapTable ownRemap_;
    engine::Object updateShell_;
    float accumulator_ = UpdateRate;
    unsigned use_ = 0;  // counts releases: a callback may release this instance and even start it anew
    bool pooled_ = false;
};

}  // namespace QuillonAdventures
