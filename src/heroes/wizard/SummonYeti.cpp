/*
 * Surrounds the hero with friendly yetis that fight with the class's damage. Each casting first
 * removes the yetis of the last one, then fills free neighbouring cells in random order until the
 * level's number is reached. The Yetis list links the two steps: it tells which yetis to remove,
 * and its length tells how many have been placed.
 */
#include <algorithm>

#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "dungeon/run/Combat.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/wizard/ClassWizard.h"

namespace QuillonAdventures {

namespace {

constexpr int SummonedYetiHealth = 20;

AbilitySheet SummonYetiSheet() {
    const std::string one = "Summons a yeti with 30 hp to fight for you. Yeti deals your damage.";
    return {.Name = "Summon Yeti",
            .ID = "UA_WZ_SY",
            .Sprite = "FarmerAbilityAtlas,icon_skill_yeti_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 3,
            .LevelLines = {"Summon a yeti with 20 HP to fight for you.", "Summon two yetis.", "Summon three yetis."},
            .LevelTexts = {one, WithNextLevel(one, "Summons two yetis."),
                           WithNextLevel("Summons two yetis with 30 hp to fight for you. Yetis deal your damage.",
                                         "Summons three yetis."),
                           "Summons three yetis with 30 hp to fight for you. Yetis deal your damage."}};
}

}  // namespace

ClassWizardSummonYeti::ClassWizardSummonYeti() : BaseActivatedAbility(SummonYetiSheet()) {}

bool ClassWizardSummonYeti::OnActivated() {
    Player().PlaySpriterAnimation("dararazoz/casting");
    Hero::EndTurn();
    // This has to come before the loop: it empties the list that the loop counts, and the cells of
    // the old yetis can be used again.
    DismissYetis();
    for (Cell* cell : Rules::Shuffled(Hero::Here().GetAllAdjacentCells())) {
        // Level 0 still calls one yeti. The list grows only when a yeti was really made, so after
        // a failure the next free cell gets a try. With two free cells, level 3 brings two yetis.
        if (std::ssize(Yetis) < std::max(Level, 1) && IsFreeCell(*cell)) SummonOn(*cell);
    }
    return true;
}

void ClassWizardSummonYeti::DismissYetis() {
    for (Actor* yeti : Yetis) {
        // Yetis that are dead or off the map are only dropped from the list.
        if (yeti->Dead || !yeti->CurrentCell()) continue;
        Flourish::Poof(*yeti);
        yeti->Destroy();
    }
    Yetis.clear();
}

void ClassWizardSummonYeti::SummonOn(Cell& cell) {
    Actor* yeti = ActorFactory::CreateActor("MageYeti");
    if (!yeti) return;
    yeti->SetHostile(false);
    cell.AddActor(*yeti);
    Yetis.push_back(yeti);
    if (auto* combat = yeti->GetPart<Combat>()) {
        // The range is written out as text at the moment of summoning, such as "2-4" for bounds of
        // 2 and 4.
        combat->SetDamage(fmt::format("{}-{}", Class->GetLowerDamage(), Class->GetUpperDamage()));
        combat->MaxHealth_ = SummonedYetiHealth;
        combat->SetHealthForced(SummonedYetiHealth);
    }
    Flourish::Poof(*yeti);
}

}  // namespace QuillonAdventures
