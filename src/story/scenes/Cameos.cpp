// The short scenes that single characters play when the hero meets them.

#include "core/Actor.h"
#include "core/IPart.h"
#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/map/Cell.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/tween/Tween.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "presentation/effects/Temporary.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

// Only the picture stays, without a foe's health bar.
void StepOffTheMap(Actor& actor) {
    // The health bones must go before the actor leaves its cell for good as a mere picture. The
    // loop walks the list of keys, since DestroyNamedBone takes entries out of NamedBones.
    Skeleton& skeleton = actor.GetSkeleton();
    for (const std::string& bone : skeleton.NamedBones.Keys()) {
        if (bone.starts_with("Health")) skeleton.DestroyNamedBone(bone);
    }
    // The test for a cell lets this run twice on one actor: HakkiBloghead can call WalkOff both on
    // AfterSeen and when his chat closes, and the second time there is no cell left to leave.
    if (Cell* cell = actor.CurrentCell()) cell->RemoveActor(actor);
    actor.SetCurrentCell(nullptr);
}

// The target is measured from where the actor stands at the call, so a second call sets it further
// east.
void RunOffEast(Actor& actor) {
    actor.GetSkeleton().SetFlip(SkeletonAnimationFlipSetting::Flipped);
    actor.pPhysics()->SetWalkTarget(actor.pPhysics()->Position() + Vector3(5000, 0, 0));
}

void HoldStill(SpriterAnimationBone* animation) {
    if (animation) animation->bStopped = true;
}

}  // namespace

// Greets the hero once, and walks off for good.
class HakkiBloghead : public IPart {
public:
    void Register(Actor& owner) override {
        for (const auto* event : {"EnteredCell", "Seen", "AfterSeen"}) owner.RegisterPartEvent(*this, event);
    }

    bool FireEvent(ActorEvent& event) override {
        // Once the key is set, a new copy of him is destroyed as soon as it enters a cell, before
        // it can speak.
        if (event.ID == "EnteredCell" && Rules::GetGamestateInt(SeenKey) != 0) ParentObject().Destroy();
        if (event.ID == "AfterSeen") WalkOff();
        // The exchange stands behind the test of the ID, so only a Seen event sets the flag. A
        // later Seen finds it true and opens no second chat.
        if (event.ID == "Seen" && !std::exchange(spoken_, true)) {
            ViewManager::Manager->QuickChat("MeetBizarroTogfolk", [this] { WalkOff(); });
        }
        return true;
    }

private:
    static constexpr std::string_view SeenKey = "HakkiBlogheadSeen";

    void WalkOff() const {
        // The key is set as he leaves, not as he speaks. Until then a new copy would still stay
        // and greet the hero.
        Rules::SetGamestateInt(SeenKey, 1);
        ParentObject().PlaySpriterTagAnimation("Animation_Walk");
        RunOffEast(ParentObject());
        StepOffTheMap(ParentObject());
    }

    bool spoken_ = false;
};

// Has its say once in a saved game.
class HillSlimeBoss : public IPart {
public:
    void Register(Actor& owner) override { owner.RegisterPartEvent(*this, "Seen"); }

    bool FireEvent(ActorEvent& event) override {
        if (event.ID == "Seen" && Rules::GetGamestateInt("HillSlimeBossChat") == 0) {
            ViewManager::Manager->QuickChat("BigIckEnsi");
            // Set right after the chat is asked for, without waiting for it to close, so the next
            // Seen already finds 1. This key alone keeps him from repeating himself.
            Rules::SetGamestateInt("HillSlimeBossChat", 1);
        }
        return true;
    }
};

// Icky screams on sight and melts in death. Until the woods are won, a mushroom climbs out of him and bolts.
class IckyDeathSequence : public IPart {
public:
    void Register(Actor& owner) override {
        owner.RegisterPartEvent(*this, "Seen");
        owner.RegisterPartEvent(*this, "BeforeDeath");
    }

    bool FireEvent(ActorEvent& event) override {
        // The scream comes once for each copy of this part. The flag is not written to the game
        // state, so a new copy screams again until the dungeon is won.
        if (event.ID == "Seen" && IsFirstMeeting() && !std::exchange(spoken_, true)) {
            ViewManager::Manager->QuickChat("BigIckyScream");
        }
        if (Cell* grave = ParentObject().CurrentCell(); event.ID == "BeforeDeath" && grave && Player()) {
            // The delay hangs on the player because the owner is dying. It captures the cell,
            // looked up beforehand, and not this part, which need not outlive its actor.
            Player()->After(0.05f, [grave] {
                Melt(*grave);
                if (IsFirstMeeting()) FreeMushroom(*grave);
            });
        }
        return true;
    }

private:
    // A meeting counts as the first until the dungeon is won, however often he was seen before.
    static bool IsFirstMeeting() { return !Rules::WonDungeonOnAnyLevel("Woods1"); }

    static void Melt(Cell& grave) {
        Actor* ghost = ActorFactory::CreateActor("Object");
        if (!ghost) return;
        ghost->Property["nobossdeath"] = "true";
        grave.AddActor(*ghost);
        SpriterAnimationBone* pose = ghost->PlaySpriterAnimation("boss slime/idle");
        ghost->Update();
        HoldStill(pose);
        ghost->SetPosition(grave.Center + Vector3(32, 0, 0));
        const engine::Object body = ghost->GetSkeleton().BodyObject();
        // The height shrinks to nothing while the fade stops at a quarter, so it is the flattening
        // that makes him vanish. Both take 2.5 seconds, and the shell goes at 3.5, a second after
        // they end.
        engine::Tween::ScaleTo(body, {1.2f, 0, 1}, 2.5f, {engine::Ease::InOutSine});
        engine::Tween::FadeTo(body, 0.25f, 2.5f);
        Temporary::Add(ghost->GetShell(), 3.5f);
    }

    static void FreeMushroom(const Cell& grave) {
        Cell* beside = grave.GetCellFromDirection("E");
        Actor* mushroom = beside ? beside->AddActor("MushroomGuy") : nullptr;
        if (!mushroom) return;
        HoldStill(mushroom->PlaySpriterTagAnimation("Animation_Idle"));
        const engine::Object body = mushroom->GetSkeleton().BodyObject();
        engine::Tween::ScaleFrom(body, {0.2f, 0.2f, 1}, 2);
        engine::Tween::FadeFrom(body, 0, 2);
        StepOffTheMap(*mushroom);
        // Two seconds is the length of both tweens above, so he starts walking when he is
        // full-sized and opaque. He runs only once the chat closes.
        Player()->After(2, [mushroom] {
            mushroom->PlaySpriterTagAnimation("Animation_Walk");
            ViewManager::Manager->ShowChat("ShroomEep", [mushroom] {
                RunOffEast(*mushroom);
                Player()->After(2, [] {});  // holds the turn while it runs
            });
        });
    }

    bool spoken_ = false;
};

REGISTER_PART(HakkiBloghead);
REGISTER_PART(HillSlimeBoss);
REGISTER_PART(IckyDeathSequence);

}  // namespace QuillonAdventures
