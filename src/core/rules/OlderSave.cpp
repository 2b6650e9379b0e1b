/*
 * Copies the progress that the stored settings hold under known keys into a fresh GameState.
 * KeyList gathers the keys, each marked as text or integer, since the two are read and stored by
 * different calls. ReadOlderSave changes neither the settings nor the current game:
 * CheckGameImport checks the result and makes it current.
 */
#include "core/rules/OlderSave.h"

#include <initializer_list>

#include "core/rules/DungeonWins.h"
#include "engine/storage/Settings.h"

namespace QuillonAdventures::Rules {
namespace {

using OlderKeys = std::initializer_list<std::string>;

class KeyList {
public:
    void Ints(OlderKeys keys) {
        for (const std::string& key : keys) Keys.push_back({key, false});
    }
    void Strings(OlderKeys keys) {
        for (const std::string& key : keys) Keys.push_back({key, true});
    }

    // Ten keys for each owner: "Farm" gives "Farm_Sel_0" to "Farm_Sel_9".
    void Selections(std::string_view owner) {
        constexpr int SelectionCount = 10;
        for (int n = 0; n < SelectionCount; ++n) Strings({fmt::format("{}_Sel_{}", owner, n)});
    }

    void Dungeon(const std::string& dungeon) {
        Ints({dungeon + "_MegaAward", dungeon + "_MegaChest", "Shown" + dungeon});
        for (const std::string& heroClass : HeroClasses) {
            Ints({dungeon + heroClass + "_Reveal"});
            for (const std::string& variant : {dungeon + "_Easy", dungeon + "_Hard", dungeon + "_Savage"}) {
                // The wins that name no hero class come up again for each class; ReadOlderSave
                // then stores the same value again.
                Ints({WinKey(dungeon), WinKey(variant), WinKey(dungeon, heroClass), WinKey(variant, heroClass)});
            }
        }
    }

    std::vector<OlderSaveKey> Keys;
};

std::vector<OlderSaveKey> ListOlderSaveKeys() {
    KeyList list;
    for (const std::string kind :
         {"Farm", "Forge", "Woodmill", "Inn", "Trader", "Field", "Tower", "Mansion", "Cottage"}) {
        list.Ints({"U_" + kind, "Level_" + kind, "U_Building_" + kind, "Count_" + kind});
        list.Selections(kind);
    }
    for (const std::string& hero : HeroClasses) {
        list.Ints({"U_" + hero, "U_Class_" + hero, "Level_" + hero, "U_Building_" + hero});
        list.Selections(hero);
    }
    for (const std::string& dungeon : CampaignDungeons) list.Dungeon(dungeon);

    list.Ints({"Gold", "UPG_CHESTS", "UPG_CHEAP", "UPG_MOREXP", "UPG_MOREHP", "UPG_SHRINES", "UPG_JARS"});
    list.Ints({"Game1", "_BID", "_RID", "ConsumableTutorial", "Goat1", "Ick1", "HillSlimeBossChat"});
    list.Ints({"HakkiBlogheadSeen", "Tutorial3Complete", "EnableShake", "N_Die", "N_Fled", "N_Adv", "Gore"});
    list.Ints({"PickedItem", "TownTutorialStage"});
    list.Strings({"Handedness", "RNodes", "BCTimes", "Difficulty", "UnlockedVillagers", "UnlockedItems"});
    list.Strings({"ItemInventory", "Buildings", "TownGround", "RunningJobs"});
    // Keys is a member of a local, which a plain return would copy.
    return std::move(list.Keys);
}

}  // namespace

const std::vector<OlderSaveKey>& OlderSaveKeys() {
    // Built on the first call and kept, so the reference stays valid for later callers.
    static const std::vector<OlderSaveKey> keys = ListOlderSaveKeys();
    return keys;
}

// This key alone decides: without it CheckGameImport finds nothing to import, whatever else is
// stored.
bool HasOlderSave() { return engine::Settings::Has("Difficulty"); }

GameState ReadOlderSave() {
    GameState state;
    for (const auto& [key, text] : OlderSaveKeys()) {
        // A key that was never stored stays absent, so that later getters give their own fallback.
        if (!engine::Settings::Has(key)) continue;
        if (text) {
            state.SetString(key, engine::Settings::GetString(key));
        } else {
            state.SetInt(key, engine::Settings::GetInt(key));
        }
    }
    return state;
}

}  // namespace QuillonAdventures::Rules
