/*
 * Puts a shield on the hero for three turns, which from level 2 also returns damage. OnActivated
 * starts the sound and the animation, and the animation's callback calls Shield, which applies the
 * effect.
 */
#include "heroes/warrior/ClassWarriorShieldWall.h"

#include "core/Actor.h"
#include "dungeon/run/StatusEffects.h"

namespace QuillonAdventures {

namespace {

constexpr int CheapShieldLevel = 5;

AbilitySheet ShieldWallSheet() {
    const std::string ignores = "All damage is ignored for 3 turns.";
    const std::string half = "Returns 50% damage to attackers.";
    const std::string all = "Returns 100% damage to attackers.";
    return {.Name = "Shield Wall",
            .Command = "ShieldWall",
            .ID = "UA_W_SW",
            .Sprite = "FarmerAbilityAtlas,icon_skill_shield_wall_highlight",
            .Description = BaseActivatedAbility::HowToUse,
            .LevelLines = {"Ignore all damage for 3 turns.", "Return 50% damage to attackers.",
                           "Return 100% damage to attackers."},
            .LevelTexts = {ignores, WithNextLevel(ignores, half), WithNextLevel(ignores + " " + half, all),
                           ignores + " " + all}};
}

}  // namespace

ClassWarriorShieldWall::ClassWarriorShieldWall() : BaseActivatedAbility(ShieldWallSheet()) {}

// Level 4 still pays 3, level 5 pays 2. The sheet names no stamina cost, since this override
// supplies it.
int ClassWarriorShieldWall::GetStaminaCost() const { return Level < CheapShieldLevel ? 3 : 2; }

void ClassWarriorShieldWall::Shield(int level) {
    // Level 1 returns nothing, level 2 half, and level 3 and above the full damage.
    const float damageReturn = level < 2 ? 0.0f : level == 2 ? 0.5f : 1.0f;
    Player().ApplyEffect<Shielded>(GetDuration(level), damageReturn);
}

bool ClassWarriorShieldWall::OnActivated() {
    Player().PlaySound("WarriorShield");
    // The callback reads Level when it runs, not when the button is pressed, and it needs this
    // ability to be alive then.
    Player().PlaySpriterAnimation("dararazoz/shield_wall_appear", [this] { Shield(Level); });
    return true;
}

}  // namespace QuillonAdventures
