#pragma once

#include <array>
#include <string>
#include <string_view>

namespace QuillonAdventures {

// The classes as the screens line them up, with the gear that each starts out in.
struct RosterEntry {
    const char* Class;
    const char* Weapon;
    const char* Armor;
    const char* Icon;
};

inline constexpr std::array<RosterEntry, 6> HeroRoster{{
    {"Farmer", "Pitchfork", "FarmerArmor1", "TownUIAtlas1,ClassIconFarmer"},
    {"Warrior", "Sword1", "WarriorArmor1", "TownUIAtlas1,ClassIconWarrior"},
    {"Archer", "Bow1", "ArcherArmor1", "TownUIAtlas1,ClassIconArcher"},
    {"Thief", "Dagger1", "ThiefArmor1", "TownUIAtlas1,ClassIconThief"},
    {"Vampire", "Fangs1", "VampireArmor1", "TownUIAtlas1,ClassIconVampire"},
    {"Wizard", "Staff1", "WizardArmor1", "TownUIAtlas1,ClassIconWizard"},
}};

class ViewImage;

// Shows the class's portrait, or a lock while it is locked.
void ShowClassIcon(ViewImage& icon, const std::string& heroClass, float scale);

// The next unlocked class to the right (+1) or left (-1), round the ends; the same one when there is no other.
std::string NextUnlockedClass(const std::string& heroClass, int step);

// The colour of a class's star in a dungeon: none, or that of the hardest difficulty won.
enum class ClassRecord { None, Silver, Gold, Red };
ClassRecord RecordOf(std::string_view dungeon, std::string_view heroClass);

}  // namespace QuillonAdventures
