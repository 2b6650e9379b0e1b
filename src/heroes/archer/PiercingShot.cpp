/*
 * Fires along a line the moment a direction is chosen. OnBeforeMove traces the cells ahead, Pierce
 * gathers the creatures on them and times their splatters, and from level 3 a second line behind
 * the hero adds to the same list. CharmOneOf may take one creature out of that list before Wound
 * strikes the rest in order, and only then are stamina and turn spent.
 */
#include <algorithm>

#include "core/Rules.h"
#include "heroes/archer/ClassArcher.h"
#include "heroes/common/Areas.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "presentation/effects/Bolts.h"

namespace QuillonAdventures {

namespace {

constexpr int PiercingReach = 7;
constexpr int ThroughWallsLevel = 2;
constexpr int WrapAroundLevel = 3;
constexpr float PiercingSecondsPerCell = 0.05f;

AbilitySheet PiercingShotSheet() {
    const std::string line = "Shoots an arrow in a chosen direction that hits everything in a line.";
    const std::string walls = line + " Shoots through walls.";
    // StaminaCost is left out because the class overrides GetStaminaCost.
    return {.Name = "Piercing Shot",
            .Command = "ArcherPiercingShot",
            .ID = "UA_A_PS",
            .Sprite = "FarmerAbilityAtlas,icon_skill_piercing_shot_highlight",
            .Description = BaseActivatedDirectionalAbility::HowToUse,
            .LevelLines = {"Shoot an arrow in a direction and hit each enemy.", "Shoot through walls.",
                           "Shot wraps around and hits enemies behind you."},
            .LevelTexts = {line, WithNextLevel(line, "Shoots through walls."),
                           WithNextLevel(walls, "Wraps around world."), walls + " Wraps around world."}};
}

// Where the streak ends: on the cell that stopped the arrow, or on its last one at full reach and at the map's edge.
Cell* StreakEnd(const CellList& path, const std::string& direction) {
    const Cell& last = path.empty() ? Hero::Here() : *path.back();
    // Three cells mean that the arrow was stopped, so the streak ends on the fourth, or on the
    // third if the map stops there; seven cells mean full reach, so it ends on the seventh.
    Cell* stopper = std::ssize(path) < PiercingReach ? last.GetCellFromDirection(direction) : nullptr;
    return stopper ? stopper : path.empty() ? nullptr : path.back();
}

// Lists the creatures on the path, splattering each as the arrow gets there.
void Pierce(const CellList& path, float firstDelay, float delayPerCell, ActorList& pierced) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!path[i]->CombatObject()) continue;
        CollectOther(*path[i], pierced);
        path[i]->PlayOneoffAnimation("spells/small_splatter", firstDelay + delayPerCell * static_cast<float>(i),
                                     {0, 0, -50}, [hero = &Hero::Self()] { hero->PlaySound("Splat"); });
    }
}

void DrawStreak(const CellList& points) { LaserArrow::Bolt(Flourish::BoltPoints(points, 32), 0.2f); }

}  // namespace

ClassArcherAbilityPiercingShot::ClassArcherAbilityPiercingShot()
    : BaseActivatedDirectionalAbility(PiercingShotSheet()) {}

void ClassArcherAbilityPiercingShot::OnSelected() {
    if (!CanAfford()) Hero::SelectMelee();
}

bool ClassArcherAbilityPiercingShot::OnBeforeMove(const std::string& direction) {
    Cell* here = &Hero::Here();
    // Below level 2 the line runs only over see-through cells; from level 2 an empty test lets it
    // pass walls.
    const CellList ahead =
        LineFrom(*here, direction, PiercingReach, Level < ThroughWallsLevel ? IsSeeThroughCell : CellTest{});
    // Nothing has been spent yet, so at level 1 a shot straight into a wall costs neither stamina
    // nor turn.
    if (!CanAfford() || ahead.empty()) return false;

    ActorList pierced;
    Pierce(ahead, 0, PiercingSecondsPerCell, pierced);
    Cell* end = StreakEnd(ahead, direction);
    DrawStreak({here, end});

    // The arrow comes back through the unbroken row of creatures at the hero's back, and the weapon's effects with it.
    const bool wraps = Level >= WrapAroundLevel;
    const std::string lastDirection = wraps ? Rules::GetOppositeDirection(direction) : direction;
    if (wraps) {
        const CellList behind =
            LineFrom(*here, lastDirection, PiercingReach, [](const Cell& cell) { return cell.CombatObject(); });
        // The delays run backwards: the cell at the hero's back splatters after 0.7 s and the
        // seventh one out after 0.4 s, so the arrow seems to come home from afar.
        Pierce(behind, 2 * PiercingReach * PiercingSecondsPerCell, -PiercingSecondsPerCell, pierced);
        // Null when no creature stands behind the hero and the map ends there.
        Cell* back = StreakEnd(behind, lastDirection);
        DrawStreak({here, end, back ? back : end, here});
    }

    // Must come before Wound, since the charmed creature leaves the list and so escapes the
    // damage.
    if (Hero::Wears("WeaponmodCupidsBow")) CharmOneOf(pierced);
    Wound(pierced, lastDirection);

    Player().PlaySound("ArcherShoot");
    Player().PlaySpriterAnimation("dararazoz/shoot_bow");
    PayStamina();
    Hero::EndTurn();
    Hero::SelectMelee();
    WeaponTrigger::Flaming({.Direction = lastDirection});
    return false;
}

void ClassArcherAbilityPiercingShot::CharmOneOf(ActorList& pierced) {
    const auto smitten = std::ranges::find_if_not(pierced, &Actor::IsBoss);
    // One living Lover at a time; bosses are passed over, and with only bosses or nobody hit there
    // is no charm.
    if ((Lover && !Lover->Dead) || smitten == pierced.end()) return;
    Lover = *smitten;
    Lover->PlaySound("CharmChime");
    Lover->SetHostile(false);
    pierced.erase(smitten);
}

void ClassArcherAbilityPiercingShot::Wound(const ActorList& pierced, const std::string& direction) {
    if (pierced.empty()) return;
    Actor& first = *pierced.front();
    WeaponTrigger::Generic(WeaponTrigger::On(first));
    // The trigger above may already have killed it, and a dead creature is not pushed.
    if (Hero::Wears("WeaponmodStoppingBow") && !first.Dead) {
        Cell* next = first.CurrentCell()->GetCellFromDirection(direction);
        if (next && FitsAt(first, *next)) next->AddActor(first);
    }
    for (Actor* victim : pierced) {
        WeaponTrigger::All({.Target = victim});
        Hero::Strike(*victim, this);
        WeaponTrigger::Freezing({.Target = victim, .Direction = direction});
    }
}

}  // namespace QuillonAdventures
