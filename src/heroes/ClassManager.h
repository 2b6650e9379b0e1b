#pragma once

#include <set>
#include <string>

#include "engine/base/OrderedMap.h"
#include "heroes/ClassInfo.h"

namespace QuillonAdventures {

// The catalogue of hero classes, and what the save file remembers of them: unlocks, town levels and chosen options.
class ClassManager {
public:
    // From this town level on, a class picks one of two options at each level.
    static constexpr int FirstOptionLevel = 5;
    static constexpr int TopLevel = 10;

    static inline engine::OrderedMap<ClassInfo> Class;
    static inline engine::OrderedMap<AbilityInfo> AbilityByClass;
    // Level entries ("2", "5A") repeat from class to class; this table holds the first of each.
    static inline engine::OrderedMap<AbilityInfo> AbilityByID;
    static inline std::set<std::string> TempAbilities;

    // Reads "Data/Classes" afresh and grants each class its first ability.
    static void Init();
    // Replaces the catalogue with the classes of an XML text.
    static void Load(const std::string& xml);

    static bool IsClassUnlocked(const std::string& classId);
    static void UnlockClass(const std::string& classId);
    // An unlocked class; the Farmer when none is.
    static std::string GetRandomClass();
    static std::string GetBuildingForClass(const std::string& classId);

    static int GetClassLevel(const std::string& classId);
    static void SetClassLevel(const std::string& classId, int level);
    static void IncrementClassLevel(const std::string& classId);
    // Raises the town level and tells the player what it brought, or asks for the level's option.
    static void LevelUpClass(const std::string& classId);

    // `version` is "A" or "B" and counts from FirstOptionLevel on, where a missing option gives null.
    static const AbilityInfo* GetAbilityInfo(const std::string& classId, int level, const std::string& version);
    static std::string GetSelectedAbility(const std::string& classId, int level);
    static void SetSelectedAbility(const std::string& classId, int level, const std::string& selection);
    // Opens the option screen for the first level that was reached without a choice.
    static void CheckUnselectedClassAbilities();

    static bool IsAbilityUnlocked(const std::string& id);
    static void SetAbility(const std::string& id);
    static void UnsetAbility(const std::string& id);
    static void SetTemporaryAbility(const std::string& id);
    static bool HasAbility(const std::string& id) { return TempAbilities.contains(id); }
    static int GetPurchasedAbilityUpgrades(const std::string& ability);
};

}  // namespace QuillonAdventures
