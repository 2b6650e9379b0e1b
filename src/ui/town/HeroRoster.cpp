/*
 * Picks the icon that stands for a class, steps to the next unlocked one, and grades a class's
 * wins in a dungeon. The functions keep no state: they read the fixed roster and ask ClassManager
 * and Rules.
 */
#include "ui/town/HeroRoster.h"

#include <algorithm>

#include "core/Rules.h"
#include "heroes/ClassManager.h"
#include "ui/framework/controls/ViewImage.h"

namespace QuillonAdventures {

void ShowClassIcon(ViewImage& icon, const std::string& heroClass, float scale) {
    const auto entry = std::ranges::find(HeroRoster, heroClass, &RosterEntry::Class);
    // The end check comes first and also guards the entry->Icon below: a class outside the roster
    // gets the lock.
    const bool unlocked = entry != HeroRoster.end() && ClassManager::IsClassUnlocked(heroClass);
    scale *= unlocked ? 0.65f : 0.35f;
    icon.SetImage(unlocked ? entry->Icon : "TownUIAtlas1,Locked").SetScale(scale, scale);
}

std::string NextUnlockedClass(const std::string& heroClass, int step) {
    const int count = HeroRoster.size();
    const int start = std::ranges::find(HeroRoster, heroClass, &RosterEntry::Class) - HeroRoster.begin();
    if (start == count) return heroClass;
    for (int distance = 1; distance < count; ++distance) {
        // Adding count once is enough for steps of 1 and -1: left from Farmer, (0 - 1 + 6) % 6 is
        // 5, Wizard.
        const char* candidate = HeroRoster[(start + step * distance + count) % count].Class;
        if (ClassManager::IsClassUnlocked(candidate)) return candidate;
    }
    return heroClass;
}

ClassRecord RecordOf(std::string_view dungeon, std::string_view heroClass) {
    if (!Rules::WonDungeonWithClass(dungeon, heroClass)) return ClassRecord::None;
    if (Rules::WonDungeonSavageWithClass(dungeon, heroClass)) return ClassRecord::Red;
    return Rules::WonDungeonHardWithClass(dungeon, heroClass) ? ClassRecord::Gold : ClassRecord::Silver;
}

}  // namespace QuillonAdventures
