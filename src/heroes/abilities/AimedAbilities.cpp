/*
 * Lets the player aim an ability by moving a marker over the map. Selecting one changes the wait
 * button; SetTarget moves the marker to a cell or a creature, and OnBeforeMove turns a direction
 * into the next target. Deselecting undoes this in reverse, marker first and button last. Target_
 * must be changed through SetTarget, or the old marker stays behind.
 */
#include "heroes/abilities/AimedAbilities.h"

#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "dungeon/map/Map.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "presentation/Skeleton.h"
#include "presentation/SpriteManager.h"

namespace QuillonAdventures {

namespace {

// The blueprint of a marked cell's crosshair, and the name of a marked creature's.
constexpr const char* MarkerName = "RangedTarget";

// The two ways in which a wedge widens as it follows its axis.
struct WedgeSides {
    std::string_view Axis, First, Second;
};
// Straight axes spread to both sides. Diagonal ones step back towards the start's row and column,
// so that "NE" covers the whole quarter between north and east.
constexpr std::array<WedgeSides, 8> Wedges{{{"N", "E", "W"},
                                            {"S", "W", "E"},
                                            {"E", "N", "S"},
                                            {"W", "S", "N"},
                                            {"NE", "S", "W"},
                                            {"NW", "S", "E"},
                                            {"SE", "W", "N"},
                                            {"SW", "E", "N"}}};
// Any other direction text runs north-east with both sides stepping the same way.
constexpr WedgeSides OtherWedge{"NE", "NE", "NE"};

}  // namespace

void BaseActivatedDirectionalAbility::OnSelected() { Flourish::ShowOnWaitButton(GetSprite()); }

void BaseActivatedDirectionalAbility::OnDeselected() { Flourish::ResetWaitButton(); }

void BaseMarkerAbility::OnSelected() {
    BaseActivatedDirectionalAbility::OnSelected();
    // Each selection makes a new underlay, and OnDeselected destroys the one held here, so the two
    // calls must come in pairs.
    buttonUnderlay_ = SpriteManager::CreateSprite("BaseAtlas1,button_investigate_bg", engine::Anchor::MiddleCenter);
    buttonUnderlay_.SetParent(Flourish::WaitButtonFace(), {0, 0, 1});
}

void BaseMarkerAbility::OnDeselected() {
    BaseActivatedDirectionalAbility::OnDeselected();
    buttonUnderlay_.Destroy();
}

Actor* BaseMarkerAbility::GetClosestEnemy() {
    const Cell& here = Hero::Here();
    Actor* closest = nullptr;
    for (Actor* other : OthersIn(here.GetAdjacentCells(Reach, true))) {
        // The strict comparison keeps the first of several equally near creatures. With none
        // visible the result is null.
        if (other->Visible() && (!closest || here.DistanceTo(other) < here.DistanceTo(closest))) closest = other;
    }
    return closest;
}

void BaseCellTargetAbility::SetTarget(Cell* target) {
    // The old marker is found through Target_, so it has to go before Target_ changes. A null
    // target just clears it.
    if (Actor* marker = Target_ ? Target_->GetActorWithBlueprint(MarkerName) : nullptr) marker->Destroy();
    Target_ = target;
    if (Target_ && !Target_->HasActor(MarkerName)) Target_->AddActor(MarkerName);
}

void BaseCellTargetAbility::OnDeselected() {
    SetTarget(nullptr);
    BaseMarkerAbility::OnDeselected();
}

bool BaseCellTargetAbility::OnBeforeMove(const std::string& direction) {
    // Where there is no cell in that direction, the marker stays put.
    if (Cell* next = Target_ ? Target_->GetCellFromDirection(direction) : nullptr) SetTarget(next);
    return false;
}

void BaseSingleTargetAbility::SetTarget(Actor* target) {
    if (Target_) Target_->GetSkeleton().DestroyNamedBone(MarkerName);
    Target_ = target;
    // A creature that already carries the bone gets no second one.
    if (!Target_ || Target_->GetSkeleton().HasNamedBone(MarkerName)) return;

    const engine::Object marker =
        SpriteManager::CreateSprite("AdventureUIAtlas1,range_target", engine::Anchor::MiddleCenter);
    Target_->GetSkeleton().AddNamedBone(MarkerName, marker)->SetOffset({0, 8, -100});
}

void BaseSingleTargetAbility::OnDeselected() {
    SetTarget(nullptr);
    BaseMarkerAbility::OnDeselected();
}

bool BaseSingleTargetAbility::OnBeforeMove(const std::string& direction) {
    if (!Target_ || !Target_->CurrentCell()) return false;
    // The search starts from the marked creature, but reach is measured from the player. The start
    // cell is part of the cone, so the current target has to be skipped or the marker might never
    // move on.
    for (Actor* candidate : GetObjectListCone(*Target_->CurrentCell(), direction)) {
        if (candidate != Target_ && candidate->CellDistanceTo(Player()) <= Reach) {
            SetTarget(candidate);
            break;
        }
    }
    return false;
}

// Candidates come row by row outwards from the start, so the caller can take the first that suits.
// Row 2 of "N" is the cell two to the north and up to two cells east and west of it. The walk ends
// where the axis leaves the map.
std::vector<Actor*> BaseSingleTargetAbility::GetObjectListCone(const Cell& start, const std::string& direction) {
    const auto wedgeFound = std::ranges::find(Wedges, engine::ToUpper(direction), &WedgeSides::Axis);
    const WedgeSides* wedge = wedgeFound == Wedges.end() ? &OtherWedge : &*wedgeFound;

    ActorList found;
    const auto look = [&](const Cell& axis, std::string_view side, int steps) {
        const Vector2i step = Rules::DirectionOffset(side);
        // The side cells may lie off the map even while the axis is on it, hence the null test
        // below.
        const Cell* cell = axis.ParentMap->GetCell(axis.x + step.x * steps, axis.y + step.y * steps);
        if (cell && cell->Visible() && cell->CombatObject() && cell->CombatObject()->Visible())
            CollectOther(*cell, found);
    };
    int row = 0;
    for (const Cell* axis = &start; axis; axis = axis->GetCellFromDirection(wedge->Axis), ++row) {
        for (int steps = 0; steps <= row; ++steps) {
            look(*axis, wedge->First, steps);
            look(*axis, wedge->Second, steps);
        }
    }
    return found;
}

}  // namespace QuillonAdventures
