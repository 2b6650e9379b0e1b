#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace QuillonAdventures {

class BaseAdventuringAbility;

// The hero's class for one dungeon run: its roster of abilities, its level, and the damage and health that follow.
class BaseAdventuringClass {
public:
    static constexpr int MeleeSlot = 0;
    static constexpr int UltimateSlot = 4;

    BaseAdventuringAbility* DefaultAbility = nullptr;
    std::map<std::string, BaseAdventuringAbility*, std::less<>> AbilitiesByCommand;
    int Level = 1;
    int BaseLowDamage = 5;
    int BaseHighDamage = 6;

    virtual ~BaseAdventuringClass() = default;

    // Makes the class of that name ("Farmer", "Thief", ...), owned by the scene; null for an unknown name.
    static BaseAdventuringClass* Create(std::string_view name);

    virtual std::string GetName() const = 0;
    std::string GetImage() const { return {}; }

    // The melee attack, three class abilities and the ultimate; built on the first request.
    std::vector<BaseAdventuringAbility*>& GetAbilities();
    // Null when the roster has no such command: a potion can swap any of the abilities for another class's.
    BaseAdventuringAbility* FindAbility(std::string_view command) const;
    // Indexes the roster. Call it again after changing an entry.
    void FinalizeAbilities();

    virtual int BaseHealth() const { return 30; }
    int GetMaxHealth() const { return ScaledByLevel(BaseHealth()); }
    int GetLowerDamage() const { return ScaledByLevel(BaseLowDamage); }
    int GetUpperDamage() const { return ScaledByLevel(BaseHighDamage); }
    void LevelUp() { ++Level; }

protected:
    // The roster after the melee attack, the ultimate last.
    virtual std::vector<BaseAdventuringAbility*> CreateClassAbilities() const = 0;

private:
    int ScaledByLevel(int base) const;

    std::vector<BaseAdventuringAbility*> abilities_;
};

}  // namespace QuillonAdventures
