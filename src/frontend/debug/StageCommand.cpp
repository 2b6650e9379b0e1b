/*
 * Rebuilds the saved game as it might stand at a given stage of the campaign, while keeping the
 * town's buildings. RebuildAtStage resets first, then wins dungeons, unlocks classes, adds gold
 * and hands out loot, each looked up from the stage number in the tables at the top. The order
 * matters: the reset would wipe anything granted before it, and the gear unlocks depend on which
 * classes are already unlocked. Loot and some class choices are random, so two runs at one stage
 * can differ.
 */
#include "frontend/debug/ConsoleCommands.h"

#include <limits>

#include "core/Rules.h"
#include "dungeon/run/EncounterManager.h"
#include "frontend/title/MainMenuController.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"

namespace QuillonAdventures {

namespace {

constexpr int FirstStageWithAWin = 2;
constexpr int FirstStageWithLoot = 3;
// Larger than any list of items, so UnlockSomeOf cuts nothing off.
constexpr int Everything = std::numeric_limits<int>::max();

// A dungeon and the story stage that the tutorial is moved to once it is won. The order of the
// table is the order of winning: the first entry needs stage 2, the ninth stage 10.
struct CampaignWin {
    std::string_view Dungeon;
    int StoryStage;
};
constexpr CampaignWin CampaignWins[] = {{"Woods1", 17}, {"Woods2", 22}, {"Woods3", 30}, {"Swamp1", 39}, {"Swamp2", 46},
                                        {"Swamp3", 52}, {"Hills1", 58}, {"Hills2", 63}, {"Hills3", 67}};

// From stage 1 on.
constexpr int StageGold[] = {1000, 1000, 3000, 5000, 7000, 10000, 13000, 15000, 20000, 22000};

// What one stage grants. The first two fields count items put in the inventory; the last two count
// items that are merely unlocked, and are upper limits, since the tables may hold fewer.
struct StageLoot {
    int Consumables;
    int ChestRolls[3];  // by tier
    int UnlockedGear;
    int UnlockedConsumables;
};
// From FirstStageWithLoot on; the last row serves every later stage.
constexpr StageLoot StageLoots[] = {{1, {2, 0, 0}, 8, 5},
                                    {2, {3, 1, 0}, 15, 8},
                                    {3, {4, 2, 0}, 20, 10},
                                    {3, {5, 3, 2}, 30, Everything},
                                    {4, {5, 4, 3}, 40, Everything},
                                    {5, {6, 4, 4}, 50, Everything},
                                    {6, {6, 6, 5}, Everything, Everything},
                                    {6, {6, 6, 6}, Everything, Everything},
                                    {1, {0, 0, 0}, 1, 1}};

void ResetKeepingTheTown() {
    // Difficulty, buildings and the last building id are read before ResetGame and written back
    // after it. The id counter has to return together with the buildings, or new ones could be
    // given ids already in use.
    const std::string difficulty = Rules::GetGamestateString("Difficulty", "Easy");
    const std::string buildings = Rules::GetGamestateString("Buildings");
    const int lastBuildingID = Rules::GetGamestateInt("_BID");
    Rules::ResetGame();
    Rules::SetGamestateInt(MainMenuController::DataRevision, 1);
    Rules::SetGamestateString("Difficulty", difficulty);
    ClassManager::UnlockClass("Farmer");
    Rules::SetGamestateInt("_BID", lastBuildingID);
    Rules::SetGamestateString("Buildings", buildings);
}

void WinDungeonsUpTo(int stage) {
    int needed = FirstStageWithAWin;
    for (const auto& [dungeon, storyStage] : CampaignWins) {
        // The threshold rises by one with each dungeon. At stage 4 it passes at 2, 3 and 4 and
        // stops at 5, so Woods1 to Woods3 are won; at stage 1 it stops at once.
        if (stage < needed++) return;
        if (dungeon == "Woods1") Rules::SetGamestateInt("Ick1", 1);
        if (dungeon == "Woods2") Rules::SetGamestateInt("Goat1", 1);
        Rules::SetWonDungeon(fmt::format("{}_Easy", dungeon), "Farmer", false);
        Rules::SetGamestateInt(fmt::format("{}_MegaAward", dungeon), 0);
        Rules::SetGamestateInt(fmt::format("{}_MegaChest", dungeon), 1);
        TownController::NextTutorialStage(storyStage);
        if (dungeon == "Swamp1")
            Rules::AddItem(Rules::Random(0, 1) == 0 ? "Accessory_RumakkosUrn" : "Accessory_RumakkosJewel");
    }
}

// The classes to unlock besides Farmer, which the reset has already unlocked. Up to stage 3 the
// choice is partly random; from 4 on it is fixed and grows, so stage 9 gives all five.
std::vector<std::string> ClassesAtStage(int stage) {
    if (stage < 2) return {};
    if (stage == 2) return {Rules::Random(0, 1) == 0 ? "Warrior" : "Archer"};
    if (stage == 3) {
        const std::vector<std::string> pairs[] = {
            {"Warrior", "Thief"}, {"Archer", "Thief"}, {"Warrior", "Archer"}, {"Archer", "Thief"}};
        return Rules::Pick(pairs);
    }
    std::vector<std::string> classes{"Archer", "Warrior", "Thief"};
    if (stage >= 6) classes.push_back("Vampire");
    if (stage >= 9) classes.push_back("Wizard");
    return classes;
}

// Gathers the items of the named tables and unlocks a random selection of at most count of them.
void UnlockSomeOf(const std::vector<std::string>& tables, int count) {
    std::vector<std::string> items;
    for (const std::string& name : tables) {
        const EncounterInfo* table = EncounterManager::Find(name);
        if (!table) throw engine::Error("There is no encounter table {}", name);
        table->GetEachUniqueObject(items);
    }
    Rules::Shuffle(items);
    // Shuffling before the cut is what makes the selection random. The smaller of the two sizes is
    // used so that resize never pads the list with empty names.
    items.resize(std::min<std::size_t>(items.size(), count));
    for (const std::string& item : items) Rules::UnlockItem(item);
}

void GrantStageLoot(const StageLoot& loot) {
    for (int i = 0; i < loot.Consumables; ++i) Rules::AddItem(EncounterManager::RollOneFrom("ConsumableList"));
    for (int tier = 1; tier <= 3; ++tier) {
        for (int i = 0; i < loot.ChestRolls[tier - 1]; ++i) {
            const std::string table = fmt::format("ChestContents_{}_{}", ClassManager::GetRandomClass(), tier);
            Rules::AddItem(EncounterManager::RollOneFrom(table));
        }
    }
    std::vector<std::string> chests;
    for (const std::string heroClass : {"Farmer", "Wizard", "Warrior", "Thief", "Archer", "Vampire"}) {
        // Only unlocked classes contribute their first-tier chest, so the classes must be unlocked
        // before this runs.
        if (ClassManager::IsClassUnlocked(heroClass)) chests.push_back(fmt::format("ChestContents_{}_1", heroClass));
    }
    UnlockSomeOf(chests, loot.UnlockedGear);
    UnlockSomeOf({"JarContents_Scrolls", "JarContents_Potions"}, loot.UnlockedConsumables);
}

}  // namespace

std::string ConsoleCommands::RebuildAtStage(int stage) {
    // Refused before anything is reset, so the saved game is untouched when the town is absent.
    if (stage >= FirstStageWithAWin && !TownController::Instance.Get()) return "stages from 2 on need the town";
    ResetKeepingTheTown();
    // Stage 0 ends here, with the reset alone: no gold, no items and no wins.
    if (stage == 0) return "prefs reset";

    EncounterManager::Init();
    WinDungeonsUpTo(stage);
    for (const std::string& heroClass : ClassesAtStage(stage)) ClassManager::UnlockClass(heroClass);
    // Stage 1 reads the first entry, 1000, and stage 10 the last, 22000. Beyond the table no gold
    // is added.
    if (stage >= 1 && stage <= std::ssize(StageGold)) Rules::AddResource("Gold", StageGold[stage - 1]);
    if (stage < FirstStageWithLoot) {
        Rules::AddItem(EncounterManager::RollOneFrom("ChestContents_Farmer_1"));
    } else {
        // Stage 3 takes row 0 and stage 11 row 8, the last; stage 12 would be row 9 and is held at
        // 8.
        GrantStageLoot(StageLoots[std::min<std::size_t>(stage - FirstStageWithLoot, std::size(StageLoots) - 1)]);
    }
    return fmt::format("stage set to {}", stage);
}

}  // namespace QuillonAdventures
