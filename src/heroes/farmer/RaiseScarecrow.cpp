/*
 * Raises a scarecrow, or from level 3 a ragecrow, on an empty cell near the hero. The crow is
 * created before anything else happens, so a failure to place it returns false with the turn still
 * unspent. Its time is then lengthened by level, and the placement animation hands over to the
 * idle one.
 */
#include <array>

#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/farmer/ClassFarmer.h"
#include "heroes/placed/Crows.h"

namespace QuillonAdventures {

namespace {

constexpr int RagecrowLevel = 3;
constexpr int FarthestCrow = 39;

AbilitySheet ScarecrowSheet() {
    const std::string threeTurns = "Raises a scarecrow that scares enemies for 3 turns.";
    return {.Name = "Scarecrow",
            .ID = "UA_F_Sca",
            .Sprite = "FarmerAbilityAtlas,icon_skill_scare_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 2,
            .LevelLines = {"Scare enemies away for 3 turns.", "Scare enemies away for 5 turns.",
                           "Make enemies fight each other for 5 turns."},
            .LevelTexts = {threeTurns, WithNextLevel(threeTurns, "Duration increased to 5 rounds."),
                           WithNextLevel("Raises a scarecrow that scares enemies for 5 turns.",
                                         "Monsters fight each other for 5 rounds."),
                           "Raises a scarecrow that makes monsters fight each other for 5 rounds."}};
}

}  // namespace

ClassFarmerScarecrow::ClassFarmerScarecrow() : BaseActivatedAbility(ScarecrowSheet()) {}

bool ClassFarmerScarecrow::OnActivated() {
    if (Hero::Here().HasActor("Scarecrow")) return false;
    // The same word serves as the blueprint to create and as the name of the part looked up below,
    // so the two must stay equal.
    const char* kind = Level >= RagecrowLevel ? "Ragecrow" : "Scarecrow";
    Cell* cell = NearestCell(Hero::Here(), FarthestCrow, &Cell::IsReallyEmpty);
    Actor* crow = cell ? cell->AddActor(kind) : nullptr;
    if (!crow) return false;

    constexpr std::array ExtraTurns{0, 1, 3};
    if (auto* part = dynamic_cast<Crow*>(crow->GetPart(kind))) part->Tick += AtLevel(ExtraTurns);
    cell->PlayOneoffAnimation("scarecrow_placement", 0, {0, 0, -90}, [crow] {
        // The crow may have died while the placement animation played, so it is checked before it
        // is animated again.
        if (!crow->Dead) crow->PlaySpriterAnimation("scarecrow_idle");
    });
    Flourish::SmokePuff(*cell);
    Player().PlaySound("Charm_Scarecrow_Wooden_Twang_1");
    Hero::EndTurn();
    return true;
}

}  // namespace QuillonAdventures
