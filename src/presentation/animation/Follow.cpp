/*
 * Moves the follower on each update. The target is a plain pointer, read even to see whether it is
 * dead, so it must outlast this part.
 */
#include "presentation/animation/Follow.h"

#include "core/Actor.h"

namespace QuillonAdventures {

void Follow::Update() {
    Actor& follower = ParentObject();
    if (!follower.Dead && !FollowTarget->Dead) follower.SetWorldPosition(FollowTarget->WorldPosition() + FollowOffset);
}

}  // namespace QuillonAdventures
