#include "core/rules/OlderSave.h"

#include <initializer_list>

#include "core/rules/DungeonWins.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures::Rules {
namespace {

using OlderKeys = std::initializer_list<std::string>;

void ImportInts(GameState& state, OlderKeys keys) {
    for (const std::string& key : keys) {
        if (engine::Settings::Has(key)) state.SetInt(key, engine::Settings::GetInt(key));
    }
}

void ImportStrings(GameState& state, OlderKeys keys) {
    for (const std::string& key : keys) {
        if (engine::Settings::Has(key)) state.SetString(key, engine::Settings::GetString(key));
    }
}

void ImportSelections(GameState& state, std::string_view owner) {
    constexpr int SelectionCount = 10;
    for (int n = 0; n < SelectionCount; ++n) ImportStrings(state, {fmt::format("{}_Sel_{}", owner, n)});
}

void ImportDungeon(GameState& state, const std::string& dungeon) {
    ImportInts(state, {dungeon + "_MegaAward", dungeon + "_MegaChest", "Shown" + dungeon});
    for (const std::string& heroClass : HeroClasses) {
        ImportInts(state, {dungeon + heroClass + "_Reveal"});
        for (const std::string& variant : {dungeon + "_Easy", dungeon + "_Hard", dungeon + "_Savage"}) {
            ImportInts(state,
                       {WinKey(dungeon), WinKey(variant), WinKey(dungeon, heroClass), WinKey(variant, heroClass)});
        }
    }
}

}  // namespace

bool HasOlderSave() { return engine::Settings::Has("Difficulty"); }

GameState ReadOlderSave() {
    GameState state;
    for (const std::string kind :
         {"Farm", "Forge", "Woodmill", "Inn", "Trader", "Field", "Tower", "Mansion", "Cottage"}) {
        ImportInts(state, {"U_" + kind, "Level_" + kind, "U_Building_" + kind, "Count_" + kind});
        ImportSelections(state, kind);
    }
    for (const std::string& hero : HeroClasses) {
        ImportInts(state, {"U_" + hero, "U_Class_" + hero, "Level_" + hero, "U_Building_" + hero});
        ImportSelections(state, hero);
    }
    for (const std::string& dungeon : CampaignDungeons) ImportDungeon(state, dungeon);

    ImportInts(state, {"Gold", "UPG_CHESTS", "UPG_CHEAP", "UPG_MOREXP", "UPG_MOREHP", "UPG_SHRINES", "UPG_JARS"});
    ImportInts(state, {"Game1", "_BID", "_RID", "ConsumableTutorial", "Goat1", "Ick1", "HillSlimeBossChat"});
    ImportInts(state, {"HakkiBlogheadSeen", "Tutorial3Complete", "EnableShake", "N_Die", "N_Fled", "N_Adv", "Gore"});
    ImportInts(state, {"PickedItem", "TownTutorialStage"});
    ImportStrings(state, {"Handedness", "RNodes", "BCTimes", "Difficulty", "UnlockedVillagers", "UnlockedItems"});
    ImportStrings(state, {"ItemInventory", "Buildings", "TownGround", "RunningJobs"});
    return state;
}

}  // namespace QuillonAdventures::Rules
