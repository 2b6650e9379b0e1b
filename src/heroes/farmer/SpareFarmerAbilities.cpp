/*
 * Holds four farmer abilities: a melee poke, a stampede over selected squares, a thrown pumpkin
 * and a whack at piles of leaves. The poke is set up by its sheet alone, while the others act
 * through the methods here. The throw and the whack do their work in animation callbacks, after
 * the turn has already been ended. The stampede strikes within the call and ends the turn
 * afterwards.
 */
#include "heroes/farmer/SpareFarmerAbilities.h"

#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/StatusEffects.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Hero.h"
#include "ui/dungeon/ViewTargetedAbility.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

constexpr int WhackReach = 6;

// The poison cloud shows on each adjacent cell, occupied or not, while the effect goes to the
// creatures that OthersIn finds there.
void DustCropsAround(const Cell& center) {
    const CellList around = center.GetAllAdjacentCells();
    for (const Cell* cell : around) cell->PlayOneoffAnimation("spells/poison", 0, {0, 0, -5});
    for (Actor* victim : OthersIn(around)) victim->ApplyEffect<Poisoned>(1);
}

void WhackLeavesInSight() {
    const Cell& here = Hero::Here();
    // The square is at most 13 by 13 cells, fewer where GetCell finds none. It is gathered before
    // any event fires, so nothing a pile sets off can change which cells are visited.
    CellList square;
    for (int dx = -WhackReach; dx <= WhackReach; ++dx) {
        for (int dy = -WhackReach; dy <= WhackReach; ++dy) {
            if (Cell* cell = here.ParentMap->GetCell(here.x + dx, here.y + dy)) square.push_back(cell);
        }
    }
    for (const Cell* cell : square) {
        if (!cell->Visible()) continue;
        bool whacked = false;
        for (const char* blueprint : {"Leaves", "SwampLeaves", "VampiricLeaves", "ZenithLeaves"}) {
            if (Actor* pile = cell->GetActorWithBlueprint(blueprint)) {
                // The pile gets the event for a hero entering its cell, though the hero stays
                // where he is.
                pile->FireEvent("PlayerEnteringCell", "Actor", Hero::Self());
                whacked = true;
            }
        }
        // Dusting happens once for a cell, even if several kinds of leaves were whacked in it.
        if (whacked && Hero::Wears("WeaponmodCropDuster")) DustCropsAround(*cell);
    }
}

}  // namespace

ClassFarmerAbilityPoke::ClassFarmerAbilityPoke()
    : BaseMeleeAbility({.Name = "Pitchfork Poke",
                        .Command = "PitchforkPoke",
                        .Sprite = "FarmerAbilityAtlas,icon_skill_pitchfork_double_highlight",
                        .StaminaCost = 1}) {}

ClassFarmerOxageddon::ClassFarmerOxageddon()
    : BaseTargetedAbility({.Name = "Oxageddon",
                           .Sprite = "FarmerAbilityAtlas,icon_skill_oxageddon",
                           .StaminaCost = 3,
                           .DamageModifier = 2}) {}

void ClassFarmerOxageddon::Stampede() {
    Player().PlaySound("Bull1");
    // A copy, so the loop does not depend on the shared selection staying unchanged while
    // creatures are struck.
    const std::vector<Vector2i> squares = ViewTargetedAbility::SelectedSquares;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const Cell* cell = Hero::Here().ParentMap->GetCell(squares[i].x, squares[i].y);
        // A square without a cell is skipped but still counts in the index, so the ripple keeps
        // its timing for the squares after it.
        if (!cell) continue;
        cell->PlayOneoffAnimation("spells/groundfire", RippleDelay(i), {0, 0, -50});
        if (Actor* victim = cell->CombatObject()) Hero::Strike(*victim, this);
        // The trampling that follows finds whoever is left standing there.
        Actor* survivor = cell->CombatObject();
        // The second hit needs the health type from the Combat part, so a creature without that
        // part takes just the strike.
        if (const Combat* vitals = survivor ? survivor->GetPart<Combat>() : nullptr)
            Hurt(*survivor, Hero::Vitals().GetDamage(vitals->HealthType(), GetDamageModifier()));
    }
    Hero::EndTurn();
    PayStamina();
    Hero::Dungeon().Views->SetView("Dungeon");
}

ClassFarmerPumpkinThrow::ClassFarmerPumpkinThrow()
    : BaseTargetedAbility({.Name = "Pumpkin Bomb",
                           .Command = "PumpkinThrow",
                           .ID = "UA_F_Thr",
                           .Sprite = "FarmerAbilityAtlas,icon_skill_pumpkin_bomb_highlight",
                           .StaminaCost = 2}) {}

void ClassFarmerPumpkinThrow::ThrowAt(int x, int y) {
    Cell* cell = Hero::Here().ParentMap->GetCell(x, y);
    // A square off the map or a turn already used ends the call with nothing spent and the view
    // unchanged.
    if (!cell || Hero::HasActed()) return;
    // The explosion waits for the throw animation's callback, while the turn and stamina are
    // settled in this call.
    Player().PlaySpriterAnimation("dararazoz/throw", [this, cell] { Explode(*cell); });
    Player().WaitForAnimationIdle();
    Hero::EndTurn();
    PayStamina();
}

void ClassFarmerPumpkinThrow::Explode(Cell& cell) {
    // The blows and the return to the dungeon view wait for the explosion's callback; the sound
    // and the event below do not.
    cell.PlayOneoffAnimation("dararazoz/pumpkin/pumkin splosion", 0, {}, [this, &cell] {
        for (Actor* victim : OthersIn(cell.GetAdjacentCells(GetRadius(), false))) Hero::Strike(*victim, this);
        Hero::Dungeon().Views->SetView("Dungeon");
    });
    Player().PlaySound("Bang");
    Player().FireEvent("AfterPumpkinBomb", "Cell", cell);
}

ClassFarmerWhackWeeds::ClassFarmerWhackWeeds()
    : BaseActivatedAbility({.Name = "Weed Whack",
                            .Command = "Whack Weeds",
                            .Sprite = "FarmerAbilityAtlas,icon_skill_leaf_whack_highlight",
                            .StaminaCost = 1}) {}

bool ClassFarmerWhackWeeds::OnActivated() {
    Player().PlaySound("WindChimes1");
    Player().PlaySound("whack");
    // The leaves are whacked from the animation's callback, so the piles found are those in sight
    // at that moment.
    Player().PlaySpriterAnimation("dararazoz/leaf_cut", WhackLeavesInSight);
    Hero::EndTurn();
    return true;
}

}  // namespace QuillonAdventures
