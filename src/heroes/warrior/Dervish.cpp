/*
 * Sends the hero spinning through nearby enemies in random order, one blow for each. OnActivated
 * picks and shuffles the targets and adds a Dervishing component to the hero, which then does the
 * work frame by frame. Each Step waits for the walk to finish, strikes the target reached and sets
 * off for the next, until End puts the hero on a cell and closes the turn. The hero's real cell
 * stays the starting one all the while.
 */
#include "core/Rules.h"
#include "dungeon/run/ActorPhysics.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/warrior/ClassWarrior.h"
#include "presentation/animation/SpriterAnimationBone.h"

namespace QuillonAdventures {

// The spin itself, one step a frame. Only the hero's picture travels; the hero changes cell when it ends.
class Dervishing final : public engine::Component {
public:
    Dervishing(BaseAdventuringAbility& ability, ActorList targets) : ability_(ability), targets_(std::move(targets)) {}

    void Update() override {
        // When Guarded reports failure the spin ends at once, so the turn is still closed and the
        // hero still gets a cell.
        if (!engine::Guarded("Dervish exception: ", [this] { Step(); })) End();
    }

private:
    static constexpr float Speed = 1500;

    void Step();
    void StrikeTarget(Actor& target);
    void NextTarget();
    void End();

    // Held by reference, so the ability has to outlive the spin.
    BaseAdventuringAbility& ability_;
    ActorList targets_;
    // At -1 no target has been chosen yet, so the first Step strikes nobody and only sets off.
    int target_ = -1;
    Cell* lastGoodCell_ = nullptr;
};

void Dervishing::Step() {
    Hero::Self().CenterCamera();
    if (target_ >= 0) {
        if (Hero::Self().pPhysics()->IsWalking()) return;
        StrikeTarget(*targets_[target_]);
    }
    NextTarget();
}

void Dervishing::StrikeTarget(Actor& target) {
    Cell* cell = target.CurrentCell();
    // Each free neighbour replaces the one before, so the last one found wins. If none is free,
    // the cell from an earlier target stays.
    for (Cell* beside : cell->GetAllAdjacentCells()) {
        if (IsFreeCell(*beside)) lastGoodCell_ = beside;
    }
    Hero::Self().PlaySound("cleavecritical");
    cell->PlayOneoffAnimation("spells/blood_splatter", 0, {0, 0, -12});
    WeaponTrigger::All({.Cell = cell});
    WeaponTrigger::Ultimate({.Cell = cell});
    Hero::Strike(target, &ability_, "basic");
    // A dead target's own cell is preferred to the neighbours noted above.
    if (target.Dead) lastGoodCell_ = cell;
    // Flaming and freezing belong to the first entry of the list, not to every blow.
    if (target_ == 0) {
        WeaponTrigger::Flaming({.Cell = cell, .Direction = WeaponTrigger::AnyDirection});
        WeaponTrigger::Freezing({.Target = &target, .Cell = cell});
    }
}

void Dervishing::NextTarget() {
    do {
        // The index moves on before the test. With three targets and the second dead it runs 0, 2,
        // 3, and 3 is the size, which ends the spin. The hero's own death ends it as well.
        if (++target_ == std::ssize(targets_) || Hero::Self().Dead) return End();
    } while (targets_[target_]->Dead || !targets_[target_]->CurrentCell());

    ActorPhysics& body = *Hero::Self().pPhysics();
    body.SurpressWalkAnimation = true;
    body.SetWalkTarget(targets_[target_]->CurrentCell()->Center);
    body.HurryWalkSpeed = Speed;
}

void Dervishing::End() {
    Remove();
    Hero::EndTurn();
    Hero::Self().PlaySpriterTagAnimation("Animation_Idle");
    // Something may have been born on that cell since; the hero then spins back to the start.
    Cell& landing = lastGoodCell_ && IsFreeCell(*lastGoodCell_) ? *lastGoodCell_ : Hero::Here();
    // Needed even when the hero stays on the starting cell, since the picture has travelled away
    // from it.
    landing.AddActor(Hero::Self());
}

ClassWarriorDervish::ClassWarriorDervish()
    : BaseActivatedAbility({.Name = "Dervish",
                            .ID = "UA_W_Der",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_dervish_highlight",
                            .Description = HowToUse,
                            .StaminaCost = 3,
                            .DamageMultiplier = 1.5f,
                            .bUltimate = true,
                            .LevelLines = {"Bounce to enemies within 2 spaces and \ndeal 1.5x damage.",
                                           "Bounce to enemies within 4 spaces and deal 1.5x damage."}}) {}

bool ClassWarriorDervish::OnActivated() {
    // Reach is 2 cells at level 1 and 4 from level 2.
    ActorList targets = OthersIn(Hero::Here().GetAdjacentCells(Level < 2 ? 2 : 4, false));
    std::erase_if(targets, [](const Actor* other) { return !other->IsHostile() || !other->Visible(); });
    if (targets.empty()) {
        Hero::Refuse("There are no targets in reach.");
        return false;
    }

    WeaponTrigger::GenericOnOneOf(targets);
    ActorList order = Rules::Shuffled(std::move(targets));
    if (Player().GO.Get<Dervishing>()) return false;  // one spin at a time

    if (SpriterAnimationBone* spin = Player().PlaySpriterAnimation("whirlwind/whirlwind")) spin->bForceLoop = true;
    const engine::Ref<Dervishing> spinning = Player().GO.Add<Dervishing>(*this, std::move(order));
    // The reference turns false once the component is removed, so the wait lasts exactly as long
    // as the spin.
    Player().WaitUntil([spinning] { return !spinning; });
    return true;
}

}  // namespace QuillonAdventures
