#pragma once

#include <array>
#include <string>
#include <string_view>

// A dungeon has a base id ("Woods1") and a variant for each difficulty ("Woods1_Hard").
namespace QuillonAdventures::Rules {

inline const std::array<std::string, 6> HeroClasses{"Warrior", "Farmer", "Wizard", "Thief", "Vampire", "Archer"};
inline const auto CampaignDungeons = std::to_array<std::string>(
    {"Woods1", "Woods2", "Woods3", "Swamp1", "Swamp2", "Swamp3", "Hills1", "Hills2", "Hills3", "Ice1"});

// The saved key whose presence records a win, by one class or by any.
std::string WinKey(std::string_view id, std::string_view heroClass = "");

// Records the win of a variant and grants the awards of every achievement that it completes.
void SetWonDungeon(std::string_view variant, std::string_view heroClass, bool bDungeonComplete);

// These take either form of id; a base id asks for a win at any difficulty.
bool WonDungeon(std::string_view id);
bool WonDungeonWithClass(std::string_view id, std::string_view heroClass);
bool WonDungeonWithEveryClass(std::string_view id);

bool WonDungeonOnAnyLevel(std::string_view baseId);
bool WonDungeonHardWithClass(std::string_view baseId, std::string_view heroClass);
bool WonDungeonSavageWithClass(std::string_view baseId, std::string_view heroClass);
bool WonAllSavageDungeonsWithEveryClass();

}  // namespace QuillonAdventures::Rules
