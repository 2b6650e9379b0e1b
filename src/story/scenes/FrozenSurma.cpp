/*
 * Plays the release of a boss frozen in ice. The part puts the ice on its actor when it enters a
 * cell, and at the first sight of it pans the camera, reveals the map and opens a chat. When that
 * chat closes, a component is added to the actor's own skeleton and runs a timed routine: fires, a
 * cracking blast, a shattering blast, then the swap of the frozen actor for the real boss. The two
 * halves share the ice bone, found by name. The swap must come last, since it destroys the actor
 * that carries the component.
 */
#include "core/Actor.h"
#include "core/IPart.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Time.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"
#include "presentation/SpriteManager.h"
#include "presentation/ViewEffects.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

constexpr std::string_view IceBone = "Web1";

// Oldcap burns himself up to melt the ice, and the demon steps out. It goes by the clock, not by turns.
class OldcapManager : public engine::Component {
public:
    // The demon must stand in a cell. The fires centre on Oldcap's cell, or on the demon's when he
    // is not on the map. Members are initialised in the order they are declared, so oldcap_ must
    // stay declared before pyre_, which reads it. Keeping the cell itself lets the blasts use it
    // after Oldcap is destroyed.
    explicit OldcapManager(Actor& demon)
        : demon_(demon),
          oldcap_(demon.CurrentCell()->ParentMap->FindObject("Oldcap")),
          pyre_(*(oldcap_ ? oldcap_ : &demon)->CurrentCell()) {}

    void Awake() override { StartRoutine(Release()); }

private:
    // Both are counted from the start of the routine, so the cracked ice stands for about 1.4
    // seconds.
    static constexpr float BurnSeconds = 4.1f, ShatterSecond = 5.5f;
    static constexpr int SparkRadius = 3, RingRadius = 7;

    engine::Routine Release() {
        const double start = engine::Time::Now();
        const auto elapsed = [start] { return static_cast<float>(engine::Time::Now() - start); };

        if (oldcap_) oldcap_->PlaySpriterTagAnimation("Animation_Melee");
        SoundManager::PlaySound("Rumble");
        demon_.CenterCamera();
        ViewEffects::ShakeView();
        for (;;) {
            co_yield engine::NextFrame;
            // Rolled on each frame, about one in twenty, so the shaking comes more often at a
            // higher frame rate.
            if (Rules::Random(1, 60) <= 3) ViewEffects::ShakeView();
            if (elapsed() >= BurnSeconds) break;
            Smoulder(elapsed());
        }
        // Oldcap is gone a frame before the first ring, which cracks the ice a frame later still.
        co_yield engine::NextFrame;
        if (oldcap_) oldcap_->Destroy();
        co_yield engine::NextFrame;
        BlastIce("dararazoz_animation,iceblock_xlargecracked", 5);
        // The wait comes before the test, so the cracked ice gets at least one frame even when a
        // slow frame has already passed ShatterSecond.
        do {
            co_yield engine::NextFrame;
        } while (elapsed() < ShatterSecond);
        BlastIce("BaseAtlas1,Blank", 0);
        ThrowShards();
        WakeDemon();
    }

    // Fires spring up ever faster, while Oldcap reddens and fades.
    void Smoulder(float seconds) {
        nextBang_ -= engine::Time::Delta();
        if (nextBang_ <= 0) {
            // The wait is 0.5 seconds at the start and 0.25 after one second. From two seconds on
            // it is zero or less, so a fire springs up on every frame.
            nextBang_ = 0.5f - 0.25f * seconds;
            Rules::Pick(pyre_.GetAdjacentCells(SparkRadius, false))->Flames();
            SoundManager::PlaySound("Blast1", false, 0.2f, 0.2f);
        }
        // Stays 1 for three seconds, is 0.5 at 3.5 and reaches 0 at 4, just before Oldcap is
        // removed. The first channel keeps its full value while the other three sink.
        const float left = engine::Clamp01(4 - seconds);
        if (oldcap_) oldcap_->GetSkeleton().SetColorRemap({1, left, left, left});
    }

    void BlastIce(std::string_view iceSprite, int raggedness) const {
        ViewEffects::ShakeView();
        for (Cell* cell : pyre_.GetAdjacentCells(RingRadius, false)) {
            // The flames spread outwards as a ring: a distance of 3 waits 0.3 seconds. Raggedness
            // 5 adds up to 0.125 at random, and raggedness 0 leaves the ring even.
            cell->Flames(0.025f * Rules::Random(0, raggedness) + 0.1f * cell->DistanceTo(pyre_));
        }
        if (const Bone* ice = demon_.GetSkeleton().GetNamedBone(IceBone))
            SpriteManager::SetSprite(ice->BoneObject, iceSprite);
        SoundManager::PlaySound("Shatter");
        SoundManager::PlaySound("Blast1");
    }

    void ThrowShards() const {
        // Three starting points, three sprites and two copies of each make 18 shards.
        for (const Vector3& offset : {Vector3(0, 0, -300), Vector3(200, 0, -300), Vector3(100, 64, -300)}) {
            for (const auto* shard :
                 {"AdventureUIAtlas1,iceshard1", "AdventureUIAtlas1,iceshard2", "AdventureUIAtlas1,iceshard3"}) {
                for (int copy = 0; copy < 2; ++copy) {
                    const int angle = Rules::Random(45, 135), speed = Rules::Random(200, 500);
                    ParticleManager::AddProjectile(shard, pyre_.Center + offset, angle, speed, {0, -800, 0}, 1,
                                                   Rules::Random(1, 720), 1);
                }
            }
        }
    }

    void WakeDemon() const {
        AdventureController* run = AdventureController::Controller();
        if (!run) return;
        // The cell is fetched before the demon is destroyed. After that only locals may be used,
        // for this component sits on the demon's skeleton. On "Hard" the newcomer is
        // "DemonBoss_HARD".
        Cell& lair = *demon_.CurrentCell();
        demon_.Destroy();
        if (Actor* boss = lair.AddActor("DemonBoss_" + engine::ToUpper(Rules::GetDifficulty()))) {
            boss->PlaySpriterTagAnimation("Animation_Melee");
            run->AddActiveActor(*boss, true);
        }
    }

    Actor& demon_;
    Actor* oldcap_;
    Cell& pyre_;
    float nextBang_ = 0;
};

// The demon in its block of ice. The hero's first sight of it begins the release.
class FrozenSurma : public IPart {
public:
    void Register(Actor& owner) override {
        owner.RegisterPartEvent(*this, "EnteredCell");
        owner.RegisterPartEvent(*this, "Seen");
    }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "EnteredCell") Freeze();
        // The flag is set before the scene starts, so a further Seen, even one raised while the
        // map is revealed, cannot start it twice.
        if (event.ID == "Seen" && !std::exchange(begun_, true)) BeginScene();
        return true;
    }

private:
    void Freeze() const {
        Actor& demon = ParentObject();
        Bone* ice = demon.GetSkeleton().AddNamedBone(
            IceBone, Make<Bone>("dararazoz_animation", "iceblock_xlarge", demon.Visible(), &demon, true, false));
        ice->SetOffset({0, -100, -7});
        ice->BoneObject.SetLocalScale({1.36f, 1.26f, 1});
        demon.FreezeAnimation = 1;
    }

    void BeginScene() const {
        Actor& demon = ParentObject();
        const engine::Object camera = AdventureController::MapCamera().Owner();
        // Only x and y change; the camera keeps its own z.
        const Vector3 target(Vector2(demon.WorldPosition()) + 0.5f, camera.Position().z);
        engine::Tween::MoveTo(camera, target, 1.5f, {engine::Ease::OutQuad});
        for (Cell* cell : demon.CurrentCell()->ParentMap->AllCells()) cell->SetVisible(true);
        ViewManager::Manager->QuickChat("OldcapUkku",
                                        [&demon] { demon.GetSkeleton().SkeletonRoot().Add<OldcapManager>(demon); });
    }

    bool begun_ = false;
};

REGISTER_PART(FrozenSurma);

}  // namespace QuillonAdventures
