/*
 * Loads the hero classes from XML into static tables and combines them with the game state kept by
 * Rules to answer what is unlocked, at which level and with which options. Init has to run before
 * the lookups, since they read the tables that Load fills. Progress is written through Rules under
 * keys built from class and ability IDs, while temporary abilities live only in memory. Level-ups
 * end in the view manager, either as a dialog or as the option screen.
 */
#include "heroes/ClassManager.h"

#include <algorithm>
#include <array>

#include "core/Prelude.h"
#include "core/Rules.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Xml.h"
#include "town/TownController.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickClassAbilityView.h"

namespace QuillonAdventures {

namespace {

struct ClassOrigin {
    const char* ID;
    // The stage must be passed, not just reached: the Vampire joins at 46, the Wizard at 63.
    int JoinsAfterStage;  // of the town's story
    const char* FirstAbility;
};

constexpr std::array<ClassOrigin, 6> ClassOrigins{{{"Farmer", 30, "UA_F_Hok"},
                                                   {"Thief", 30, "UA_T_Hid"},
                                                   {"Archer", 30, "UA_A_FA"},
                                                   {"Warrior", 30, "UA_W_CH"},
                                                   {"Wizard", 62, "UA_WZ_MM"},
                                                   {"Vampire", 45, "UA_V_CS"}}};

// These three build the keys of the saved state, such as "U_Class_Thief", "Thief_Level" and
// "_Sel_Thief_5". Changing their form would cut existing saves off from their progress.
std::string ClassUnlockKey(const std::string& classId) { return "U_Class_" + classId; }
std::string ClassLevelKey(const std::string& classId) { return classId + "_Level"; }
std::string ClassOptionKey(const std::string& classId, int level) { return fmt::format("{}_Sel_{}", classId, level); }

AbilityInfo ReadAbilityInfo(const engine::XmlNode& node, const std::string& classId) {
    return {.Parent = node.String("Parent"),
            .ID = node.Required("ID"),
            .Cost = node.String("Cost"),
            .Name = node.String("Name"),
            .Stamina = node.String("Stamina"),
            .Dungeon = node.String("Dungeon"),
            .AdventuringClass = classId,
            .Class = node.String("Class"),
            .Icon = node.String("Icon"),
            .Description = node.Text()};
}

ClassInfo ReadClassInfo(const engine::XmlNode& node) {
    ClassInfo info{.ID = node.Required("ID"),
                   .Image = node.String("Image"),
                   .Building = node.String("Building"),
                   .DisplayName = node.String("DisplayName")};
    for (const engine::XmlNode& entry : node.Children("ability")) {
        const AbilityInfo ability = ReadAbilityInfo(entry, info.ID);
        // IDs need to be unique only within a class, as level entries like "2" recur in others.
        if (info.Abilities.Contains(ability.ID)) entry.Fail("the class already has an entry with this ID");
        info.Abilities.Add(ability.ID, ability);
        info.AbilityIDs.push_back(ability.ID);
    }
    return info;
}

void AskForClassOption(const std::string& classId, int level) {
    PickClassAbilityView::SelectedClass = classId;
    PickClassAbilityView::Level = level;
    ViewManager::Manager->SetView("PickClassAbility");
}

}  // namespace

void ClassManager::Init() {
    TempAbilities.clear();
    const auto xml = engine::Resources::LoadText("Data/Classes");
    if (!xml) throw engine::Error("Could not load Classes.xml...");
    Load(*xml);
    // The grants look up AbilityByID, so the catalogue must be loaded first. SetAbility skips what
    // is already set, so running Init again does not raise a level twice.
    for (const ClassOrigin& origin : ClassOrigins) SetAbility(origin.FirstAbility);
}

void ClassManager::Load(const std::string& xml) {
    // The tables are emptied before the text is parsed, so a failed parse does not bring the old
    // catalogue back.
    Class.Clear();
    AbilityByClass.Clear();
    AbilityByID.Clear();
    const auto document = engine::XmlDocument::Parse(xml, "Data/Classes");
    for (const engine::XmlNode& node : document.Root().Children("class")) {
        const ClassInfo info = ReadClassInfo(node);
        if (Class.Contains(info.ID)) node.Fail("there is already a class with this ID");
        for (const auto& [id, ability] : Class.Add(info.ID, info).Abilities) {
            // Entries without the second key are never added to this table, so they cannot count
            // as duplicates of each other.
            if (AbilityByClass.Contains(ability.Class)) node.Fail("a second ability of the class " + ability.Class);
            if (!ability.Class.empty()) AbilityByClass.Add(ability.Class, ability);
            // For a level entry this table answers with the first class that has one; use
            // GetAbilityInfo to get the entry of a particular class.
            if (!AbilityByID.Contains(id)) AbilityByID.Add(id, ability);
        }
    }
}

// Either the town's story or a stored unlock is enough. A class without an origin entry depends on
// the stored one alone.
bool ClassManager::IsClassUnlocked(const std::string& classId) {
    const auto origin = std::ranges::find(ClassOrigins, classId, &ClassOrigin::ID);
    if (origin != ClassOrigins.end() && TownController::TutorialStage() > origin->JoinsAfterStage) return true;
    return Rules::HasGamestate(ClassUnlockKey(classId));
}

void ClassManager::UnlockClass(const std::string& classId) {
    Rules::SetGamestateInt(ClassUnlockKey(classId), 1);
    Rules::FlushPrefs();
}

std::string ClassManager::GetRandomClass() {
    // Each class is a face of a six-sided die, thrown until it shows an unlocked class.
    constexpr std::array<const char*, 6> DieFaces{"Farmer", "Thief", "Archer", "Warrior", "Vampire", "Wizard"};
    // Without this test the loop below would never end when no class is unlocked.
    if (std::ranges::none_of(DieFaces, [](const char* id) { return IsClassUnlocked(id); })) return "Farmer";
    // Throwing again on a locked class keeps the odds equal among the unlocked ones; with two of
    // six unlocked it takes three throws on average.
    for (;;) {
        const char* drawn = DieFaces[static_cast<std::size_t>(Rules::Random(1, 6) - 1)];
        if (IsClassUnlocked(drawn)) return drawn;
    }
}

std::string ClassManager::GetBuildingForClass(const std::string& classId) { return Class.At(classId).Building; }

int ClassManager::GetClassLevel(const std::string& classId) {
    // A class with no stored level counts as level 1.
    return Rules::GetGamestateInt(ClassLevelKey(classId), 1);
}

void ClassManager::SetClassLevel(const std::string& classId, int level) {
    Rules::SetGamestateInt(ClassLevelKey(classId), level);
}

void ClassManager::IncrementClassLevel(const std::string& classId) {
    Rules::AddGamestateInt(ClassLevelKey(classId), 1);
}

void ClassManager::LevelUpClass(const std::string& classId) {
    const int level = GetClassLevel(classId) + 1;
    SetClassLevel(classId, level);
    // Going from 3 to 4 grants entry "4" outright; going from 4 to 5 opens the option screen, and
    // the player's pick decides what is gained.
    if (level >= FirstOptionLevel) return AskForClassOption(classId, level);

    // The level is below FirstOptionLevel here, where GetAbilityInfo returns the address of an
    // entry and never null.
    const AbilityInfo& gain = *GetAbilityInfo(classId, level, "");
    Rules::SetGamestateInt(gain.ID, 1);
    ViewManager::Manager->ShowDialog(fmt::format("Your {}s reach level {}!\n\nYou've unlocked {}\n\n{}", classId, level,
                                                 gain.Name, gain.Description),
                                     "Class Unlock");
}

const AbilityInfo* ClassManager::GetAbilityInfo(const std::string& classId, int level, const std::string& version) {
    const auto& entries = Class.At(classId).Abilities;
    // Below the option levels the version is ignored and the entry is taken as required. From
    // level 5 on the key joins both parts, as in "5A".
    if (level < FirstOptionLevel) return &entries.At(std::to_string(level));
    return entries.Find(std::to_string(level) + version);
}

std::string ClassManager::GetSelectedAbility(const std::string& classId, int level) {
    return Rules::GetGamestateString(ClassOptionKey(classId, level));
}

void ClassManager::SetSelectedAbility(const std::string& classId, int level, const std::string& selection) {
    Rules::SetGamestateString(ClassOptionKey(classId, level), selection);
}

void ClassManager::CheckUnselectedClassAbilities() {
    for (const std::string& classId : Class.Keys()) {
        // A level beyond the last offers nothing to pick.
        for (int level = FirstOptionLevel; level <= std::min(GetClassLevel(classId), TopLevel); ++level) {
            // The return ends both loops, so one call opens one screen at most; further open
            // choices wait for the next call. A class at level 12 is checked from 5 to 10, one at
            // level 4 not at all.
            if (GetSelectedAbility(classId, level).empty()) return AskForClassOption(classId, level);
        }
    }
}

bool ClassManager::IsAbilityUnlocked(const std::string& id) {
    const AbilityInfo& ability = AbilityByID.At(id);
    // The dungeon must have been won with the class that lists the ability; a win with another
    // class does not count.
    return ability.Dungeon.empty() || Rules::WonDungeonWithClass(ability.Dungeon, ability.AdventuringClass);
}

void ClassManager::SetAbility(const std::string& id) {
    // An ability that is already set returns before the level is touched, so setting it twice in a
    // row raises the class only once.
    if (Rules::GetGamestateInt(id) != 0) return;
    const AbilityInfo& ability = AbilityByID.At(id);
    Rules::SetGamestateInt(id, 1);
    // A cost that mentions lumber marks an entry that also raises the town level of its class.
    if (engine::Contains(ability.Cost, "Lumber")) IncrementClassLevel(ability.AdventuringClass);
}

void ClassManager::UnsetAbility(const std::string& id) { Rules::SetGamestateInt(id, 0); }

void ClassManager::SetTemporaryAbility(const std::string& id) {
    // An empty ID is ignored, so callers may pass on a blank choice. The set is not saved, and
    // Init clears it.
    if (!id.empty()) TempAbilities.insert(id);
}

int ClassManager::GetPurchasedAbilityUpgrades(const std::string& ability) {
    return static_cast<int>(std::ranges::count_if(
        AbilityByID, [&](const auto& entry) { return entry.second.Parent == ability && HasAbility(entry.first); }));
}

}  // namespace QuillonAdventures
