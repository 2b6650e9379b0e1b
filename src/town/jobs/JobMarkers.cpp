/*
 * Draws the construction bar, the job bar and the collect marker over a building by polling: each
 * Update reads the current state and adds, adjusts or destroys named bones. The bones themselves
 * are the memory of what is on show, so a marker is built only when its bone is missing. Cleaning
 * up depends on the same names, and the two bars use different prefixes so that both can exist on
 * one building.
 */
#include "town/jobs/JobMarkers.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/Ticks.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "town/jobs/JobController.h"

namespace QuillonAdventures {

namespace {

constexpr float MarkerHeight = 128;

// A red track that fills with green from the left: four named bones on a building.
class ProgressBarBones {
public:
    ProgressBarBones(const Actor& building, std::string name)
        : skeleton_(building.GetSkeleton()), name_(std::move(name)) {}

    // At a fraction of 0.4 the green piece is scaled to 20 and so 40 units wide, reaching from -50
    // to -10 of a track that ends at 50.
    void Show(float fraction) const {
        if (!skeleton_.HasNamedBone(name_ + "Bar")) Create();
        // A clock that was set back leaves more than the whole duration to go.
        SpriteOf("Bar").Scale.x = FullScale * engine::Clamp01(fraction);
        if (fraction >= 1) SpriteManager::SetSpriteCheck(SpriteOf("BarR").Owner(), GreenCap);
    }

    // The parts call this on every refresh with nothing to show, so pieces that are already gone
    // must be acceptable.
    void Hide() const {
        for (const char* piece : {"Bar", "BarL", "BarR", "Background"}) skeleton_.DestroyNamedBone(name_ + piece);
    }

private:
    static constexpr std::string_view GreenCap = "TownUIAtlas1,progress_bar_left_green";
    static constexpr float FullScale = 50;  // the middle pieces are 2 wide

    void Create() const {
        using enum engine::Anchor;
        Add("BarL", GreenCap, BottomCenter, -51, -11);
        Add("BarR", "TownUIAtlas1,progress_bar_left_red", BottomCenter, 51, -11);
        Add("Bar", "TownUIAtlas1,progress_bar_middle_green", BottomLeft, -50, -11);
        Add("Background", "TownUIAtlas1,progress_bar_middle_red", BottomLeft, -50, -10);
        SpriteOf("BarR").FlipHorizontally();
        SpriteOf("Background").Scale.x = FullScale;
    }

    void Add(const char* piece, std::string_view sprite, engine::Anchor anchor, float x, float z) const {
        skeleton_.AddNamedBone(name_ + piece, SpriteManager::CreateSprite(sprite, anchor))
            ->SetOffset({x, MarkerHeight, z});
    }

    engine::Sprite& SpriteOf(const char* piece) const {
        return skeleton_.GetNamedBone(name_ + piece)->BoneObject.Require<engine::Sprite>();
    }

    Skeleton& skeleton_;
    std::string name_;
};

engine::Object AddMarker(Skeleton& skeleton, std::string_view name, std::string_view sprite, Vector3 offset) {
    const engine::Object marker = SpriteManager::CreateCollidableSprite(sprite);
    skeleton.AddNamedBone(name, marker)->SetOffset(offset);
    return marker;
}

}  // namespace

void BuildProgressBar::Update() {
    constexpr float RefreshSeconds = 0.25f;
    // The countdown is restarted only while construction goes on, so an idle building is checked
    // on each frame and a busy one about four times a second.
    if (NextUpdate > 0) {
        NextUpdate -= engine::Time::Delta();
        return;
    }
    Actor& building = ParentObject();
    const ProgressBarBones bar(building, "BuildProgress");
    if (!Rules::BuildingBeingBuilt(building.ID)) {
        building.DeleteYellowTutorialArrow();
        return bar.Hide();
    }
    NextUpdate = RefreshSeconds;
    const float secondsLeft =
        static_cast<float>(Rules::GetBuildingConstructionEnd(building.ID) - Ticks::Now()) / Ticks::PerSecond;
    if (secondsLeft <= 0) building.AddYellowTutorialArrow({0, 144, 0});
    // With a BuildTime of 60 and 15 seconds left the bar stands at 0.75. The floor of 1 keeps a
    // zero BuildTime from dividing by zero.
    bar.Show(1 - secondsLeft / std::max(building.GetFloatTag("BuildTime"), 1.0f));
}

void JobProgressBar::Update() {
    const ProgressBarBones bar(ParentObject(), "JobProgress");
    // A stopped job may still have time left, so the flag is needed besides Complete.
    if (Job.Cancelled || Job.Complete()) {
        bar.Hide();
    } else {
        bar.Show(Job.PercentComplete());
    }
}

void CollectTarget::Update() {
    constexpr float StarDegreesPerSecond = 516;
    Actor& building = ParentObject();
    Skeleton& skeleton = building.GetSkeleton();
    if (!JobController::JobIsRunningAndComplete(CollectTargetID, building.ID)) {
        building.RemovePart(this);
    } else if (const Bone* star = skeleton.GetNamedBone("HappyStar1")) {
        star->BoneObject.Rotate({0, 0, StarDegreesPerSecond * engine::Time::Delta()});
    } else {
        // No star yet means that nothing has been built: this branch adds all three bones, and
        // later updates only turn the star.
        const std::string icon = "TownRadialAtlas," + JobController::Jobs.At(CollectTargetID).Get("Icon");
        AddMarker(skeleton, "CollectTarget", "TownUIAtlas1,collectbutton", {0, MarkerHeight, -10})
            .SetName("Command-Collect");
        AddMarker(skeleton, "CollectTarget2", icon, {2, 178, -11}).SetName("Command-Collect");
        const engine::Object sparkle = AddMarker(skeleton, "HappyStar1", "TownUIAtlas1,happystar", {0, 190, -9});
        sparkle.Require<engine::Sprite>().Scale = Vector2(2);
    }
}

void CollectTarget::Unregister(Actor& owner) {
    // These must match the names given in Update; a star left behind would stop the marker from
    // being built again.
    for (const char* bone : {"CollectTarget", "CollectTarget2", "HappyStar1"})
        owner.GetSkeleton().DestroyNamedBone(bone);
}

}  // namespace QuillonAdventures
