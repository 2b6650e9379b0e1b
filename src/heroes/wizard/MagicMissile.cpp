/*
 * Shoots one or two missiles at the nearest visible enemies. Activation picks the targets, ends
 * the turn and sets off the weapon's side effects at once. The rest runs on two timers: Launch
 * draws the missiles after the wind-up, and Impact deals with each target after the flight.
 * Targets can die between these stages, so both later stages check for that again.
 */
#include <algorithm>
#include <array>

#include "core/Rules.h"
#include "heroes/common/Areas.h"
#include "heroes/common/DistanceOrder.h"
#include "heroes/common/Flourishes.h"
#include "heroes/common/Hero.h"
#include "heroes/common/WeaponTriggers.h"
#include "heroes/wizard/ClassWizard.h"
#include "presentation/ParticleManager.h"
#include "presentation/Skeleton.h"
#include "presentation/SoundManager.h"

namespace QuillonAdventures {

namespace {

constexpr int MissileReach = 6;
// Percent for each unit of distance, picked by the ability's level. The leading zeros leave the
// early levels without this chance.
constexpr std::array SecondMissilePerCell{0, 0, 10, 20, 0};
constexpr int StaffOfMissilesChance = 75;
constexpr int FrogStaffChance = 20;
constexpr float MissileWindUpSeconds = 0.1f;
constexpr float MissileFlightSeconds = 0.25f;

AbilitySheet MagicMissileSheet() {
    const std::string nearest = "Shoots a missile at the nearest enemy.";
    const std::string ten = "10% chance to fire a second missile for each space between you and the closest enemy.";
    const std::string twenty = "20% chance to fire a second missle for each space between you and the closest enemy.";
    return {.Name = "Magic Missile",
            .Command = "MagicMissile",
            .ID = "UA_WZ_MM",
            .Sprite = "FarmerAbilityAtlas,icon_skill_magicmissile_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .StaminaCost = 1,
            .DamageModifier = -1,
            .LevelLines = {"Shoot a missile at nearest enemy.",
                           "10% chance to fire second missile for each space between you and enemy.",
                           "20% chance to fire second missile for each space between you and enemy."},
            .LevelTexts = {nearest, WithNextLevel(nearest, ten),
                           WithNextLevel("Shoots a missile at the two nearest enemies. " + ten, twenty),
                           "Shoots at the three nearest enemies. " + twenty}};
}

// Nearest first. A large enemy is listed for each of its cells, so that both missiles can strike it.
ActorList MissileTargets() {
    ActorList targets;
    for (const Cell* cell : Rules::Shuffled(Hero::Here().GetAdjacentCells(MissileReach, false))) {
        Actor* occupant = cell->CombatObject();
        if (cell->Visible() && occupant && occupant->IsHostile()) targets.push_back(occupant);
    }
    // The cells come in shuffled and the sort is stable, so enemies at the same distance stay in
    // random order and chance settles a tie.
    std::ranges::stable_sort(targets, SortBydistanceToPlayer{});
    return targets;
}

void DrawMissile(const Actor& target) {
    struct Spark {
        float Scale, HeadStart;
    };
    // The sparks share one path. The largest has the greatest head start, 0.1, and the smallest
    // has none, so they string out into a tail.
    for (const Spark spark : {Spark{0.5f, 0.1f}, Spark{0.4f, 0.075f}, Spark{0.3f, 0.025f}, Spark{0.2f, 0}}) {
        ParticleManager::AddFreeSpliner("dararazoz_animation,spells_fireball_fireball_top", spark.Scale,
                                        Hero::Self().GetSkeleton().BodyObject(), target.GetSkeleton().BodyObject(),
                                        spark.HeadStart, 0.2f);
    }
}

// Those whom the story has made invulnerable are still needed by it.
bool CanBecomeFrog(const Actor& target) {
    return !target.IsBoss() && !target.HasTag("Invulnerable") && target.Blueprint != "DocileFrog";
}

void TurnIntoFrog(Actor& target) {
    // The cell is taken before the target is destroyed, because the frog and the smoke need the
    // place where it stood.
    Cell& cell = *target.CurrentCell();
    target.Destroy();
    if (Actor* frog = cell.AddActor("DocileFrog")) {
        frog->After(0.75f, [frog] { frog->PlaySpriterTagAnimation("Animation_Melee"); });
    }
    SoundManager::PlaySound("FrogStaff");
    Flourish::SmokePuff(cell);
    // The step is rolled anew for each puff. Steps of 50 give eight puffs, from 0 to 350, and
    // steps of 70 give six.
    for (int angle = 0; angle <= 360; angle += Rules::Random(50, 70)) {
        const float speed = Rules::Random(48, 78);
        const float scale = Rules::Random(8, 12) / 10.0f;
        ParticleManager::AddProjectile("BaseAtlas1,smoke", cell.Center + Vector3(-32, -24, -100), angle, speed,
                                       {0, 32, 0}, 0.75f, 0.5f, scale);
    }
}

}  // namespace

ClassWizardMagicMissile::ClassWizardMagicMissile() : BaseActivatedAbility(MagicMissileSheet()) {}

bool ClassWizardMagicMissile::OnActivated() {
    ActorList targets = MissileTargets();
    // With no visible enemy in reach the method leaves before the turn is ended.
    if (targets.empty()) return false;
    const std::size_t missiles = RollSecondMissile(*targets.front()) ? 2 : 1;
    Hero::EndTurn();
    Player().PlaySpriterAnimation("dararazoz/staff_attack");

    // The side effects fall on a random enemy in reach, who need not be one of those shot at. The
    // pick must therefore come before the list is cut down to the missiles' targets.
    const WeaponTrigger::Blow stray = WeaponTrigger::On(*Rules::Pick(targets));
    WeaponTrigger::Generic(stray);
    WeaponTrigger::All({.Target = stray.Target});
    WeaponTrigger::Freezing(stray);
    WeaponTrigger::Flaming({.Cell = stray.Cell, .Direction = WeaponTrigger::AnyDirection});

    // The smaller number is taken because resize would otherwise lengthen the list with null
    // pointers, as when two missiles fly and only one target is listed.
    targets.resize(std::min(missiles, targets.size()));
    // The list is captured by value, since this method has long returned when the timer runs.
    Player().After(MissileWindUpSeconds, [this, targets] { Launch(targets); });
    return true;
}

bool ClassWizardMagicMissile::RollSecondMissile(const Actor& nearest) const {
    // The staff's roll comes first, and a failure still leaves the ordinary roll. If that one
    // stands at 30 percent, the two together give 75 + 25 * 0.3 = 82.5 percent.
    if (Hero::Wears("WeaponmodStaffOfMissiles") && Rules::Chance(StaffOfMissilesChance)) return true;
    // The chance grows with distance: a rate of 10 and a distance of 3 give 30 percent. A rate of
    // 0 gives nothing at any distance.
    return Rules::Chance(AtLevel(SecondMissilePerCell) * Hero::Here().DistanceTo(nearest));
}

void ClassWizardMagicMissile::Launch(const ActorList& targets) {
    for (const Actor* target : targets) {
        // A target that died during the wind-up gets no missile, but it stays in the list and
        // Impact passes it over.
        if (!target->Dead) DrawMissile(*target);
    }
    SoundManager::PlaySound("Zap_Wizard_4", false, 0.1f, 0);
    Player().FireEvent("AfterTargetedBaseAttack");
    Player().After(MissileFlightSeconds, [this, targets] {
        for (Actor* target : targets) engine::Guarded("MagicMissleIssue:", [&] { Impact(*target); });
    });
}

void ClassWizardMagicMissile::Impact(Actor& target) {
    // When both missiles fly at one large enemy, the first may have killed it already.
    if (target.Dead) return;
    const bool frogged = Hero::Wears("WeaponmodStaffOfTheFrog") && Rules::Chance(FrogStaffChance);
    // If the frog roll succeeds on a target that cannot change, such as a boss, the missile still
    // lands as an ordinary strike.
    if (frogged && CanBecomeFrog(target) && target.CurrentCell()) {
        TurnIntoFrog(target);
    } else {
        Hero::Strike(target, this, "Basic");
    }
}

}  // namespace QuillonAdventures
