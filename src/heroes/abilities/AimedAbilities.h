#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "heroes/abilities/BaseAdventuringAbility.h"

namespace QuillonAdventures {

// Once selected, it takes the next move as its direction, and the Wait button shows its icon.
class BaseActivatedDirectionalAbility : public BaseAdventuringAbility {
public:
    static constexpr const char* HowToUse = "Press icon to use, then press arrow to choose direction.";

    using BaseAdventuringAbility::BaseAdventuringAbility;

    BaseAdventuringAbilityType GetAbilityType() const override { return BaseAdventuringAbilityType::ActiveDirectional; }
    void OnClicked() override { SelectOrRefuse(); }
    void OnSelected() override;
    void OnDeselected() override;
    bool BeforeWait() override { return false; }
    bool OnBeforeMove(const std::string& /*direction*/) override { return !IsSelected(); }
};

// Once selected, moves steer a marker over the map and the Wait button fires.
class BaseMarkerAbility : public BaseActivatedDirectionalAbility {
public:
    static constexpr const char* HowToFire =
        "Press icon to use, then use arrows to select target space, then press center icon to fire.";
    static constexpr int Reach = 8;

    using BaseActivatedDirectionalAbility::BaseActivatedDirectionalAbility;

    void OnSelected() override;
    void OnDeselected() override;

    // The nearest visible combat object within reach, friend or foe; null when there is none.
    static Actor* GetClosestEnemy();

private:
    engine::Object buttonUnderlay_;
};

// Its marker goes from cell to cell.
class BaseCellTargetAbility : public BaseMarkerAbility {
public:
    using BaseMarkerAbility::BaseMarkerAbility;

    Cell* Target() const { return Target_; }
    void SetTarget(Cell* target);

    void OnDeselected() override;
    bool OnBeforeMove(const std::string& direction) override;

private:
    Cell* Target_ = nullptr;
};

// Its marker jumps from creature to creature.
class BaseSingleTargetAbility : public BaseMarkerAbility {
public:
    using BaseMarkerAbility::BaseMarkerAbility;

    Actor* Target() const { return Target_; }
    void SetTarget(Actor* target);

    void OnDeselected() override;
    bool OnBeforeMove(const std::string& direction) override;

    // The visible creatures in a widening wedge from `start` to the map's edge, row by row and from the axis outwards.
    static std::vector<Actor*> GetObjectListCone(const Cell& start, const std::string& direction);

private:
    Actor* Target_ = nullptr;
};

}  // namespace QuillonAdventures
