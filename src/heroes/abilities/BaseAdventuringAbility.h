#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

class Actor;
class BaseAdventuringClass;
class Cell;
class ViewAbilityButton;

enum class BaseAdventuringAbilityType { Melee, Ranged, ActiveDirectional, ActiveTargeted, Activated, Passive };

// What the targeting view calls with the cell that the player confirmed.
using CellCallback = std::function<void(int x, int y)>;

// The fixed facts about an ability. Each ability hands its own sheet to its base class.
struct AbilitySheet {
    std::string Name = "?";
    std::string Command;  // The name, when empty. Must hold neither '-' nor '_'.
    std::string ID;       // Empty for an ability outside the class catalogue.
    std::string Sprite = "?";
    std::string Description;  // The level text, when empty.
    int StaminaCost = 0;
    float DamageMultiplier = 1.0f;
    int DamageModifier = 0;
    bool bUltimate = false;
    std::vector<std::string> LevelLines;  // One short line for each level, from level 1.
    std::vector<std::string> LevelTexts;  // From level 0; the last serves every higher level.
};

// A level text that goes on to say what the next level brings.
std::string WithNextLevel(const std::string& now, const std::string& next);

// The root of every hero ability. The dungeon keeps one selected and calls its hooks at fixed points of a turn.
class BaseAdventuringAbility {
public:
    // Asks GetDamageMultiplier for the ability's own level.
    static constexpr int CurrentLevel = -1;

    BaseAdventuringClass* Class = nullptr;
    ViewAbilityButton* Button = nullptr;
    int Level = 0;  // 0 until learnt.
    bool bCanLevel = true;
    bool bUltimate = false;

    explicit BaseAdventuringAbility(AbilitySheet sheet = {});
    virtual ~BaseAdventuringAbility() = default;

    const std::string& GetName() const { return sheet_.Name; }
    const std::string& GetCommand() const { return sheet_.Command.empty() ? sheet_.Name : sheet_.Command; }
    const std::string& GetID() const { return sheet_.ID; }
    virtual std::string GetSprite() const { return sheet_.Sprite; }
    std::string GetDescription() const { return sheet_.Description.empty() ? GetLevelText() : sheet_.Description; }
    // Empty for an ability that only has a level text.
    const std::vector<std::string>& GetLevelTextLines() const { return sheet_.LevelLines; }
    std::string GetLevelText() const;
    // The name of the ability's C++ class.
    std::string GetObjectName() const;
    virtual BaseAdventuringAbilityType GetAbilityType() const { return BaseAdventuringAbilityType::Passive; }
    virtual int GetStaminaCost() const { return sheet_.StaminaCost; }

    virtual float GetDamageMultiplier(int /*level*/) const { return sheet_.DamageMultiplier; }
    virtual int GetDamageModifier() const { return sheet_.DamageModifier; }
    int GetLowerDamage() const;
    int GetUpperDamage() const;
    // Takes a roll of the ability's damage from the target's health, without an attack or its events.
    void DealDamage(Actor& target) const;

    static Actor& Player();
    bool IsSelected() const;
    void LevelUp();

    // A press of the ability's button or key; an ability not yet learnt ignores it.
    void OnClickedInternal();
    virtual void OnClicked() {}

    // Listeners told whenever the ability becomes, or stops being, the selected one.
    void AddOnToggled(std::function<void()> listener) { onToggled_.push_back(std::move(listener)); }
    void ClearOnToggled() { onToggled_.clear(); }
    void RaiseOnToggled() const;

    // Hooks of the selected ability. False from BeforeWait or OnBeforeMove swallows that input.
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void BeginTurn() {}
    virtual bool BeforeWait() { return true; }
    virtual bool OnBeforeMove(const std::string& /*direction*/) { return true; }
    virtual bool OnTileClicked(int /*x*/, int /*y*/) { return false; }
    virtual void BeforeBasicAttack(Actor& /*target*/, const std::string& /*direction*/) {}
    virtual void AfterBasicAttack(Actor& /*target*/, const std::string& /*direction*/) {}
    virtual void OnAfterAttack(int /*damageDone*/) {}

    // Hooks of the ability that an attack carries. False from BeforeAttack refuses the hit.
    virtual bool BeforeAttack(Actor& /*target*/) { return true; }
    virtual void AfterAttack(Actor& /*target*/, const std::string& /*direction*/) {}

protected:
    static constexpr std::string_view NotEnoughStamina = "You don't have enough stamina to use that power.";

    bool CanAfford() const;
    void PayStamina() const;
    // Becomes the selected ability if the hero has the stamina for it.
    void SelectOrRefuse(std::string_view complaint = NotEnoughStamina);

    // The entry of a per-level table that starts at level 0; its last entry serves every higher level.
    template <class Table>
    auto AtLevel(const Table& table, int level = CurrentLevel) const {
        const int last = static_cast<int>(std::size(table)) - 1;
        const int wanted = level == CurrentLevel ? Level : level;
        return table[wanted < 0 ? 0 : wanted > last ? last : wanted];
    }

private:
    AbilitySheet sheet_;
    std::vector<std::function<void()>> onToggled_;
};

}  // namespace QuillonAdventures
