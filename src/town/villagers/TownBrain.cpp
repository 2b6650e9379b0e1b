/*
 * Runs a villager frame by frame on "AITownFrame": it sends "Thinking" to the actor, then handles
 * thoughts, then walking. The last two have separate timers, so a villager can walk with a bubble
 * over its head. An open bubble is recorded only as a named bone on the skeleton, which is what
 * the show and close methods look for. Walking goes cell by cell: Amble waits out the pause,
 * ChooseStep picks a neighbouring cell, and WalkOn moves towards it over many frames and then
 * starts the next pause.
 */
#include "town/villagers/TownBrain.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "engine/base/Time.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"
#include "presentation/animation/SpriterAnimationBone.h"
#include "town/TownController.h"
#include "town/map/TownCell.h"
#include "town/villagers/Personality.h"

namespace QuillonAdventures {

REGISTER_PART(TownBrain);

namespace {

// A diagonal step towards home, or none when home lies within the slack both ways. North and south count most.
const char* HomewardDirection(const Cell& here, const Cell& home) {
    // With home at y 10, a villager at y 14 turns back south, while one at y 13 is within the
    // slack and x decides.
    constexpr int Slack = 3;
    const bool either = Rules::Chance(50);
    if (here.y > home.y + Slack) return either ? "SE" : "SW";
    if (here.y < home.y - Slack) return either ? "NE" : "NW";
    if (here.x > home.x + Slack) return either ? "NW" : "SW";
    if (here.x < home.x - Slack) return either ? "NE" : "SE";
    return nullptr;
}

void AddBubbleBone(Skeleton& skeleton, std::string_view name, engine::Object sprite, Vector3 offset) {
    Bone* bone = skeleton.AddNamedBone(name, sprite);
    // WalkOn flips the skeleton when the villager turns; a bubble that flipped along would show
    // its picture mirrored.
    bone->SetbFlipped(false);
    bone->bFlippable = false;
    bone->SetOffset(offset);
}

}  // namespace

void TownBrain::Register(Actor& owner) {
    owner.RegisterPartEvent(*this, "AITownFrame");
    owner.RegisterPartEvent(*this, "ThoughtBubbleClicked");
}

bool TownBrain::FireEvent(ActorEvent& event) {
    if (event.ID == "AITownFrame") {
        // Comes before Think, so that a bubble which another part closes on this event is already
        // gone when ShowThoughtBubble checks for one.
        ParentObject().FireEvent("Thinking");
        Think();
        Amble();
    } else if (event.ID == "ThoughtBubbleClicked") {
        Personality::Of(ParentObject()).Speak(*this);
    }
    return true;
}

void TownBrain::Think() {
    if (NextThought > 0) {
        NextThought -= engine::Time::Delta();
        return;
    }
    const Actor& villager = ParentObject();
    // Set before SharesIdea is asked, because a personality may put a shorter wait in its place.
    NextThought = Rules::Random(45, 70);
    // A villager tagged "AlwaysThink" skips the roll below until the game state holds a nonzero
    // "Think_" value for its blueprint.
    const bool preoccupied =
        villager.HasTag("AlwaysThink") && Rules::GetGamestateInt("Think_" + villager.Blueprint) == 0;
    // Only a roll of 1 or 2 leads to an idea; any other takes down the bubble left from an earlier
    // thought. If SharesIdea declines, an open bubble stays.
    if (Rules::Random(1, 15) > 2 && !preoccupied) {
        CloseThoughtBubble();
    } else if (Personality::Of(villager).SharesIdea(*this)) {
        ShowThoughtBubble();
    }
}

void TownBrain::ShowThoughtBubble() {
    const Actor& villager = ParentObject();
    Skeleton& skeleton = villager.GetSkeleton();
    // A villager shows one bubble at a time, so a thought gives way to a quest or wait bubble and
    // is not added twice.
    for (const char* bubble : {"ThoughtBubble", "QuestBubble", "WaitBubble"}) {
        if (skeleton.HasNamedBone(bubble)) return;
    }
    const engine::Object bubble = SpriteManager::CreateCollidableSprite("TownUIAtlas1,thought_bubble");
    bubble.SetName("TapCommand-ClickThoughtBubble:" + villager.ID);
    AddBubbleBone(skeleton, "ThoughtBubble", bubble, {0, 80, -500});

    const ThoughtIcon thought = Personality::Of(villager).Icon();
    const engine::Object icon = SpriteManager::CreateSprite(thought.Sprite, engine::Anchor::MiddleCenter);
    // One unit of depth apart from the bubble, so that the picture and its background do not share
    // a plane.
    AddBubbleBone(skeleton, "ThoughtBubbleContents", icon, {thought.Offset, -501});
    icon.SetLocalScale({thought.Scale, thought.Scale, 1});
}

void TownBrain::CloseThoughtBubble() {
    ParentObject().GetSkeleton().DestroyNamedBone("ThoughtBubble");
    ParentObject().GetSkeleton().DestroyNamedBone("ThoughtBubbleContents");
}

void TownBrain::CloseQuestBubble() { ParentObject().GetSkeleton().DestroyNamedBone("QuestBubble"); }

void TownBrain::CloseWaitBubble() { ParentObject().GetSkeleton().DestroyNamedBone("WaitBubble"); }

void TownBrain::Amble() {
    if (WaitTime > 0) {
        WaitTime -= engine::Time::Delta();
        return;
    }
    const TownCell* here = TownCell::Of(ParentObject());
    // When no step is found the wait stays at zero, so the choice is made again next frame.
    if (here && !DestinationCell) DestinationCell = ChooseStep(*here);
    if (DestinationCell) WalkOn();
}

// Picks the next cell, or null to stay put for now. A villager hidden behind the town's buttons
// tries both eastern ways; one more than 5 cells from its building usually heads home; in other
// cases, or if those yield no cell, a random neighbour is taken. The pick is then checked once, so
// a blocked step towards home is not swapped for another until the next call.
TownCell* TownBrain::ChooseStep(const TownCell& here) const {
    constexpr float Leash = 5;
    const Actor& villager = ParentObject();
    // Without a home building there is no leash, and the villager wanders at random.
    const Actor* home = TownController::Instance->FindBuilding(villager.GetTag("TownAnchor"));
    const auto passable = [&](const TownCell* step) {
        // One who has been built over may walk through the building to get out.
        return step && (!step->IsBlocked() || (here.Building && step->Building == here.Building));
    };
    const auto seen = [&](const TownCell& cell) { return !TownController::BehindTownBar(cell.PositionFor(villager)); };
    TownCell* step = nullptr;
    const bool hidden = !seen(here);
    if (hidden) {
        // One who stands behind the town's buttons comes out east, where the player sees him.
        const bool north = Rules::Chance(50);
        for (const char* way : {north ? "NE" : "SE", north ? "SE" : "NE"}) {
            TownCell* east = here.GetIsoCellFromDirection(way);
            if (passable(east)) {
                step = east;
                break;
            }
        }
    } else if (home && home->CellDistanceTo(here.x, here.y) > Leash && Rules::Chance(95)) {
        if (const char* way = HomewardDirection(here, *home->CurrentCell())) step = here.GetIsoCellFromDirection(way);
    }
    if (!step) step = here.GetRandomAdjacentCell();
    // Nobody steps beside another, nor where another is going, unless to come out from behind the buttons.
    const auto free = [&](const TownCell& cell) { return !TownController::Instance->Crowded(cell, &villager); };
    // The passable test has to come first, since it also rejects a null step before the others
    // dereference it. A hidden villager needs only a passable cell.
    return passable(step) && (hidden || (seen(*step) && free(*step))) ? step : nullptr;
}

// Needs a DestinationCell, which Amble checks before the call.
void TownBrain::WalkOn() {
    using enum SkeletonAnimationFlipSetting;
    constexpr float ArrivalDistance = 4;
    Actor& villager = ParentObject();
    ActorPhysics& physics = *villager.pPhysics();
    const Vector3 target = DestinationCell->PositionFor(villager);
    const bool westward = DestinationCell->Center.x < physics.Position().x;
    // Heading west is Unflipped and heading east Flipped; the "TownFlip" tag swaps the two.
    villager.GetSkeleton().SetFlip(westward != villager.HasTag("TownFlip") ? Unflipped : Flipped);

    if (glm::distance(physics.Position(), target) > ArrivalDistance) {
        physics.SetPosition(engine::MoveTowards(physics.Position(), target, WalkSpeed * engine::Time::Delta()));
        // True from the second moving frame on, so the walk animation is started once per walk
        // instead of being restarted each frame.
        if (std::exchange(bWalking, true)) return;
        if (auto* walk = villager.PlaySpriterTagAnimation("Animation_Walk")) walk->bForceLoop = true;
    } else {
        // Clears the destination while passing it on. Until this point the villager still counts
        // as being in the cell it left.
        villager.SetCurrentCell(std::exchange(DestinationCell, nullptr));
        villager.PlaySpriterTagAnimation("Animation_Idle");
        bWalking = false;
        WaitTime = Rules::Random(0, 4);
    }
}

}  // namespace QuillonAdventures
