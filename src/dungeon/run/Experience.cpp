#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/rules/SavedList.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "heroes/BaseAdventuringClass.h"

namespace QuillonAdventures {

int AdventureController::XPForLevel(int level) {
    constexpr int Unreachable = 999999999;
    constexpr int FromLevelOne[TopLevel + 1] = {0, 10, 75, 200, 400, 700, 1100, 1600, 2200, 2900, Unreachable};
    return FromLevelOne[std::clamp<int>(level, 1, std::size(FromLevelOne)) - 1];
}

void AdventureController::GrantXP(int amount) {
    constexpr float BonusPerUpgrade = 0.2f;
    // Far within a 64-bit integer, so that the float converts whole before the sum is held to 32 bits.
    constexpr float Reach = 1e18f;
    const bool levelOwed = XP >= XPForLevel(Level + 1);
    const float gain = std::ceil((1 + static_cast<float>(Rules::GetUpgradeLevel("MOREXP")) * BonusPerUpgrade) * amount);
    XP = Rules::SaturatedSum(XP, static_cast<std::int64_t>(std::clamp(gain, -Reach, Reach)));
    if (levelOwed) return;
    // The last level's threshold is out of reach only while nothing reaches it, so the top level ends the climb.
    while (!Closing && Level < TopLevel && XP >= XPForLevel(Level + 1)) {
        LevelUp();
        Player()->PlaySound("Level");
    }
}

void AdventureController::LevelUp() {
    if (Closing) return;
    ++Level;
    ++UpgradePoints;
    const int healthBefore = PlayerClass->GetMaxHealth();
    PlayerClass->LevelUp();
    const int gain = PlayerClass->GetMaxHealth() - healthBefore;

    Actor& hero = *Player();
    Combat& combat = *hero.GetPart<Combat>();
    combat.MaxHealth_ += gain;
    combat.Heal(gain);
    if (hero.CurrentCell()) hero.PlayOneoffOverlayAnimation("spells/pillar_of_light", 0, {0, 0, -100});
}

}  // namespace QuillonAdventures
