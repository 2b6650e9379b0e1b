// An actor's delayed action and wait condition, and what the turn loop asks about them.

#include "core/Actor.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {
namespace {

bool RunDelayedAction(const Action& action) {
    return !action || engine::Guarded("Error executing After delegate: ", action);
}

// No pause of the game's own lasts half as long: one that does takes its length from something gone wrong, such as
// a number of the data, and still ends, so that the turn goes on.
constexpr float LongestWait = 30;

// Nan, which no clock reaches, is no wait at all.
float BoundedWait(float seconds, std::string_view blueprint) {
    if (!(seconds > 0)) return 0;
    if (seconds <= LongestWait) return seconds;
    Log::Warning("{} was to wait {} s, and waits {} s", blueprint, seconds, LongestWait);
    return LongestWait;
}

}  // namespace

void Actor::After(float seconds, Action action) {
    if (bDestroyed) return;
    seconds = BoundedWait(seconds, Blueprint);
    if (seconds <= 0) {
        RunDelayedAction(action);
        return;
    }
    if (!action) action = [] {};  // a pause still holds the turn
    if (afterDelegate_) {
        Log::Warning("Tried to set After while current After in process: {}", Blueprint);
        action = [first = std::move(afterDelegate_), second = std::move(action)] {
            first();
            second();
        };
    }
    afterWait_ = seconds;
    afterDelegate_ = std::move(action);
}

void Actor::ExecuteAfterDelegate() {
    afterWait_ = 0;
    if (!RunDelayedAction(std::exchange(afterDelegate_, nullptr))) afterDelegate_ = nullptr;
}

void Actor::WaitFor(float seconds) {
    seconds = BoundedWait(seconds, Blueprint);
    WaitUntil([end = engine::Time::Now() + seconds] { return engine::Time::Now() >= end; });
}

void Actor::WaitForAnimationIdle() {
    WaitUntil([this] {
        const SpriterAnimationBone* playing = GetSkeleton().RootAnimation();
        return !playing || playing->IsIdleAnimation();
    });
}

bool Actor::IsConditionUnmet() {
    if (waitUntilDelegate_ && !waitUntilDelegate_()) return true;
    waitUntilDelegate_ = nullptr;
    return false;
}

bool Actor::IsWaiting() { return waitUntilDelegate_ ? IsConditionUnmet() : HasPendingAction(); }

bool Actor::DoneWithTurn() { return Dead || (!IsConditionUnmet() && !HasPendingAction() && pPhysics()->bActed()); }

bool Actor::AllowedToAct() const {
    if (IsPlayer() && DelayInput > 0) return false;
    return !waitUntilDelegate_ && !HasPendingAction() && !pPhysics()->bActed();
}

}  // namespace QuillonAdventures
