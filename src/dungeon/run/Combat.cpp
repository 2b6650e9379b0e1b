/*
 * Carries a change of health through to a wound or a death. A loss that enters SetHealth must
 * first pass the shields, stone health and event handlers in LetsDamageThrough; what is left is
 * stored, then shown by ShowWound or handed to Die. Die pays the rewards first, then asks for
 * leave through events, and only then counts and destroys the actor. Handlers run in the middle of
 * all this and may change or kill the same actor, so the order of the steps matters. The kill
 * counters are static, shared by all actors.
 */
#include "dungeon/run/Combat.h"

#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorBlueprint.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/LaunchPoint.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "frontend/Platform.h"
#include "presentation/ParticleManager.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/ViewDungeon.h"

namespace QuillonAdventures {
namespace {

// Far beyond any blow in the game, and far enough from the ends of an int that the bonuses added cannot overflow.
constexpr int MostDamage = 10000, LowPerLevel = 4, HighPerLevel = 6, MostDamageLevel = MostDamage / HighPerLevel;

// ReadDamage never returns a High below its Low.
struct DamageRange {
    int Low, High;
};

// "Low-High", or damage levels joined by commas, of which the first counts.
DamageRange ReadDamage(std::string_view text) {
    const auto within = [&](const std::string& word, int most) {
        const int value = engine::ParseInt(word);
        if (value < 0 || value > most) {
            throw engine::Error(
                "The damage \"{}\" goes beyond 0 to {}: it is a low and a high damage joined by a "
                "hyphen, or damage levels joined by commas",
                text, most);
        }
        return value;
    };
    const std::vector<std::string> ends = engine::Split(text, '-');
    // "-3" splits into an empty first end, so it falls through to the level below, where a
    // negative number is refused.
    if (ends.size() == 2 && !ends[0].empty()) {
        const int low = within(ends[0], MostDamage);
        // A reversed range is raised to fit: "5-3" becomes 5 to 5.
        return {low, std::max(within(ends[1], MostDamage), low)};
    }
    // "3,5" counts as level 3, which gives 12 to 18. The highest level, 1666, gives at most 9996
    // and so stays within MostDamage.
    const int level = within(engine::Split(text, ',').front(), MostDamageLevel);
    return {LowPerLevel * level, HighPerLevel * level};
}

// The star starts over a spot on the map but flies in interface space, so its position goes out
// through the map camera and back in through the interface camera.
void SendExperienceStar(Vector3 from, const AdventureController& run) {
    const Vector2 onScreen = run.MapCamera().WorldToScreen(from);
    ParticleManager::AddSplinerUnhinged(ParticleManager::ExperienceSprite,
                                        engine::Camera::Interface().ScreenToWorld(onScreen),
                                        run.DungeonView().ExperienceBarPosition(), 0.75f, "Ping");
}

}  // namespace

REGISTER_PART(Combat);

// Damage writes the same two fields as LowDamage and HighDamage, so whichever is applied last
// wins. Its checker drops the result of ReadDamage and matters only for the error that may be
// thrown.
void Combat::Describe(PartType<Combat>& type) {
    // Less than one health is dead, and a reward below nothing takes the hero's stamina away.
    type.Field("StaminaReward", &Combat::StaminaReward, {0, MostGoldRolls})
        .Field("LowDamage", &Combat::LowDamage, {0, MostDamage})
        .Field("HighDamage", &Combat::HighDamage, {0, MostDamage})
        .Dice("PlayerHealOnDamage", &Combat::PlayerHealOnDamage)
        .Field("ExtraReward", &Combat::ExtraReward)
        .Property("Health", &Combat::SetHealthForced, {1, LargestDataNumber})
        .Property("StoneHealth", &Combat::SetStoneHealth, {0, LargestDataNumber})
        .Property("HealthType", &Combat::SetHealthType)
        .Property("DamageBonus", &Combat::SetDamageBonus, {-MostDamage, MostDamage})
        .Property("Damage", &Combat::SetDamage, [](std::string_view text) { ReadDamage(text); });
}

void Combat::Register(Actor& owner) { owner.RegisterPartEvent(*this, "ObjectCreated"); }

bool Combat::FireEvent(ActorEvent& event) {
    if (event.ID == "ObjectCreated") {
        Created_ = true;
        // Health has to be set before this event: a later SetHealthForced does not move the
        // maximum that caps the hero's healing.
        MaxHealth_ = Health_;
        UpdateHearts();
    }
    return true;
}

// No shield, cap or death applies here, so a value below 1 is stored without killing the actor.
void Combat::SetHealthForced(int value) {
    Health_ = value;
    UpdateHearts();
}

void Combat::SetStoneHealth(int value) {
    StoneHealth_ = value;
    UpdateHearts();
}

void Combat::SetHealthType(int value) {
    HealthType_ = value;
    UpdateHearts();
}

void Combat::SetDamage(const std::string& text) {
    // A bad text throws here, before either field has changed.
    const auto [low, high] = ReadDamage(text);
    LowDamage = low;
    HighDamage = high;
}

int Combat::GetDamage(int, int damageMod) const {
    constexpr int FixedDamageMod = 100, FixedDamage = 2;
    // A modifier of exactly 100 replaces the roll with 2. Any other is added to it, so a roll of 5
    // with a modifier of 3 gives 8. DamageBonus_ takes no part.
    return damageMod == FixedDamageMod ? FixedDamage : damageMod + Rules::Roll(LowDamage, HighDamage);
}

void Combat::SetHealth(int value) {
    const AdventureController* run = AdventureController::Controller();
    // With IDKFA set the hero is neither hurt nor healed.
    if (ParentObject().Dead || (IsPlayer() && run && run->IDKFA)) return;

    const int before = Health_;
    if (value < before && !LetsDamageThrough(value)) return;
    // What answered the blow may have killed its target already.
    if (ParentObject().Dead) return;
    SetHealthForced(IsPlayer() ? std::min(value, MaxHealth_) : value);

    if (value >= before) return;
    if (Health_ >= 1) return ShowWound(before - Health_);
    Die();
}

// Stone health raises `newHealth` by what it absorbs.
bool Combat::LetsDamageThrough(int& newHealth) {
    // The order decides what a blow uses up: behind a shield or invulnerability stone health is
    // kept, and BeforeTakeDamage hears only of what the stone let through.
    Actor& self = ParentObject();
    if (self.HasEffect<Shielded>()) {
        self.FireEvent("OnShieldProtection");
        return false;
    }
    if (self.HasTag("Invulnerable")) return false;
    if (self.HasEffect<TemporaryShielded>()) {
        self.FireEvent("TemporaryShieldHit");
        self.FireEvent("OnShieldProtection");
        return false;
    }
    // An actor whose death was called off may still stand at 0 without being Dead. Without this
    // check the next blow would run Die again and pay its loot twice.
    if (Health_ < 1) {
        Log::Warning("Setting health less than 0 when target is already dead.");
        return false;
    }
    if (StoneHealth_ > 0) {
        // With health 10, stone 3 and a blow down to 5, the stone takes 3 of the loss of 5 and
        // newHealth rises to 8. With stone 6 it takes all 5, and nothing gets through.
        const int absorbed = std::min(StoneHealth_, Health_ - newHealth);
        SetStoneHealth(StoneHealth_ - absorbed);
        newHealth += absorbed;
        if (newHealth == Health_) return false;
    }

    const int damage = Health_ - newHealth;
    if (!self.FireEvent("BeforeTakeDamage", "Damage", damage)) return false;
    if (!IsPlayer() && Player()) Player()->FireEvent("DealtDamage", "Damage", damage, "Target", self);
    return true;
}

// Wounds that come close together are shown side by side, from the middle outwards, so that each can be read.
float Combat::ClaimWoundSpot() {
    constexpr double TakenSeconds = 0.5;
    constexpr std::array<float, WoundSpots> Offsets{0, 44, -44, 88, -88};
    const double now = engine::Time::Now();
    // Raising past times to now makes all free spots equal, and the first of equals wins, so the
    // middle is preferred. Three blows at once take 0, 44 and -44. When all five are taken, the
    // one that frees soonest is used again.
    const auto spot = std::ranges::min_element(woundSpotFreeAt_, {}, [now](double at) { return std::max(at, now); });
    *spot = now + TakenSeconds;
    return Offsets[spot - woundSpotFreeAt_.begin()];
}

void Combat::ShowWound(int damage) {
    Actor& self = ParentObject();
    if (IsPlayer()) ViewEffects::ShakeView();
    const float height = 110 + self.GetBlueprint().GetIntTag("HeartOffset");
    const float x = ClaimWoundSpot();
    self.PlayOneoffOverlayAnimation("heart_animation/heart_melting", 0, {x, height, -200});
    self.PlayOneoffOverlayAnimation("heart_animation/heart_melting", 0, {x + 2, height, -200}, {}, true);
    self.PlayOneoffOverlayText(std::to_string(damage), 1, {x, height, -210});
    // The lower health is already stored when handlers hear this. A deadly blow fires
    // OnDeadlyDamage instead.
    self.FireEvent("OnDamage");
}

// Parts may call the death off; the actor then lives on with whatever health they gave it, its loot already paid.
void Combat::Die() {
    Actor& self = ParentObject();
    if (!IsPlayer()) DropRewards();
    if (!self.FireEvent("OnDeadlyDamage")) return;
    // The steps below can still call the death off, so ActorDying does not prove that the actor
    // died.
    if (!IsPlayer() && Player()) Player()->FireEvent("ActorDying", "Actor", self);
    // All copies of a boss but the last refuse the check, and so die without its ceremony.
    if (self.FireEvent("CheckBeforeDeath") && !(self.FireEvent("BeforeDeath") && self.FireEvent("AfterDeath"))) return;

    MetricsManager::LogEvent("Monster:Death:" + self.Blueprint);
    CountKill();
    ViewEffects::Murder(self, false);
    self.Destroy();
    // From here on SetHealth ignores the actor.
    self.Dead = true;
}

void Combat::DropRewards() {
    constexpr int RousingChance = 20;
    AdventureController* run = AdventureController::Controller();
    if (!run) return;
    const Actor& self = ParentObject();
    const bool hasLoot = !self.HasTag("NoLoot") && !self.HasProperty("NoLoot");
    const Vector3 position = self.pPhysics()->Position();

    const bool roused = Player()->HasPart("WeaponmodRousing") && Rules::Chance(RousingChance);
    // A StaminaReward of 2 with the rousing extra sends 3 stars, while SpawnLoot below still gets
    // 2. NoLoot holds back the experience stars but not the stamina stars.
    for (int stars = StaminaReward + roused; stars > 0; --stars) {
        ParticleManager::AddSpliner(ParticleManager::StaminaSprite, LaunchPoint(position), "Ping");
        if (hasLoot) SendExperienceStar(position, *run);
    }

    Cell* cell = self.CurrentCell();
    if (!cell) return;
    if (hasLoot) run->SpawnLoot(*cell, StaminaReward, self.HasTag("AlwaysHeart") ? "AlwaysHeart" : "Monster");
    // The scroll does not depend on NoLoot.
    if (ExtraReward == "Scroll") run->SpawnLoot(*cell, 0, "Table:JarContents_Scrolls");
}

void Combat::CountKill() {
    AdventureController* run = AdventureController::Controller();
    if (!run) return;
    if (IsPlayer()) {
        MetricsManager::LogEvent("Player:Death");
        run->Closing = true;
    } else if (ParentObject().IsHostile()) {
        ++KilledThisTurn;
        // A hostile actor that dies outside the turns of the hero and allies counts for the turn
        // but not for the dungeon.
        if (run->IsPlayerOrAllyTurn()) ++KilledThisDungeon;
    } else if (run->IsPlayerTurn()) {
        ++AlliesKilledThisTurn;
    }
}

}  // namespace QuillonAdventures
