#pragma once

#include <array>
#include <string>

#include "core/IPart.h"

namespace QuillonAdventures {

// Health, damage and death of everything that fights or breaks.
class Combat : public IPart {
public:
    static inline int KilledThisTurn = 0;
    static inline int AlliesKilledThisTurn = 0;
    static inline int KilledThisDungeon = 0;

    int MaxHealth_ = 0;  // only the hero's health is capped by it
    int LowDamage = 0;
    int HighDamage = 0;
    int StaminaReward = 0;           // stars and gold rolls dropped on death
    std::string ExtraReward;         // "Scroll" drops one
    std::string PlayerHealOnDamage;  // dice: what the hero heals whenever this actor strikes

    static void Describe(PartType<Combat>& type);
    void Register(Actor& owner) override;
    bool FireEvent(ActorEvent& event) override;
    void Update() override;

    int Health() const { return Health_; }
    // All damage and healing: shields and stone health absorb a loss, parts may refuse it, and below 1 the actor dies.
    void SetHealth(int value);
    void Hurt(int damage) { SetHealth(Health_ - damage); }
    void Heal(int amount) { SetHealth(Health_ + amount); }
    // Sets the number and nothing else.
    void SetHealthForced(int value);

    int StoneHealth() const { return StoneHealth_; }
    void SetStoneHealth(int value);
    int HealthType() const { return HealthType_; }
    void SetHealthType(int value);
    int DamageBonus() const { return DamageBonus_; }
    void SetDamageBonus(int value) { DamageBonus_ = value; }

    // "2-4" is a range; a plain "2" is a damage level, worth 4 to 6 points each.
    void SetDamage(const std::string& text);
    int GetDamage(int type, int damageMod) const;

    // Redraws the hero's stone hearts or a monster's health bar (HealthDisplay.cpp).
    void UpdateHearts();

private:
    static constexpr std::size_t WoundSpots = 5;

    bool LetsDamageThrough(int& newHealth);
    float ClaimWoundSpot();
    void ShowWound(int damage);
    void Die();
    void DropRewards();
    void CountKill();
    void DrawStoneHearts();
    void DrawHealthBar();

    int Health_ = 0;
    int StoneHealth_ = 0;
    int HealthType_ = 0;
    int DamageBonus_ = 0;
    int LastLowDamage_ = -1;  // the hero's damage that the tick on the bar was placed for
    int LastHighDamage_ = -1;
    bool Created_ = false;
    std::array<double, WoundSpots> woundSpotFreeAt_{};
};

}  // namespace QuillonAdventures
