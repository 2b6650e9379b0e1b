/*
 * Plays one dungeon several times and reports how the hero fared. Each run resets the save, packs
 * the gear that suits the dungeon's place in the campaign, enters, and hands over to a new
 * DungeonBot until it finishes. Totals grow over the runs, and a Stall thrown by the bot ends the
 * whole series.
 */
#include <algorithm>
#include <map>

#include "core/Rules.h"
#include "dungeon/run/AdventureController.h"
#include "playtest/Commands.h"
#include "playtest/DungeonBot.h"
#include "ui/town/PickClassView.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures::Playtest {
namespace {

// How many dungeons a player has behind them on entering this one.
int PlaceInCampaign(const std::string& id) {
    const auto& order = Rules::CampaignDungeons;
    // Matches by prefix, so "Woods1_Hard" is found under "Woods1". An id that matches nothing
    // counts as 0, like the first dungeon.
    const auto place = std::ranges::find_if(order, [&](const std::string& dungeon) { return id.starts_with(dungeon); });
    return place == order.end() ? 0 : place - order.begin();
}

// What such a player has usually bought by then.
void PackUsualGear(const std::string& id, const std::string& heroClass) {
    const std::map<std::string, std::string> weaponOf{{"Farmer", "Pitchfork"}, {"Archer", "Bow"},
                                                      {"Thief", "Dagger"},     {"Wizard", "Staff"},
                                                      {"Warrior", "Sword"},    {"Vampire", "Fangs"}};
    // Checked before anything is selected, so a wrong class changes no choice and at() below
    // cannot throw.
    if (!weaponOf.contains(heroClass)) throw engine::Error("There is no class {}", heroClass);
    const int place = PlaceInCampaign(id);
    PickClassView::SelectedClass = heroClass;
    // The starter kit comes first because the lines below replace parts of it. At place 2 the hero
    // gets a flaming weapon, a health potion and both upgrades at level 1, but keeps the starter
    // armour.
    PickEquipmentView::ChooseStarterKit(heroClass);
    PickEquipmentView::Accessory.clear();
    PickEquipmentView::Consumable = place >= 2 ? "HealthPotion" : "";
    if (place >= 1) PickEquipmentView::Weapon = weaponOf.at(heroClass) + "_Flaming";
    if (place >= 3) PickEquipmentView::Armor = heroClass + "Armor_Vitality";
    for (const char* upgrade : {"MOREHP", "MOREXP"}) Rules::SetUpgradeLevel(upgrade, place / 2);
}

}  // namespace

// Every run is a first visit, in a new game.
void RunDungeon(Driver& driver, Report& report, const std::string& id, const std::string& heroClass, int runs) {
    int wins = 0, deaths = 0, abilities = 0, items = 0;
    double gold = 0, turns = 0, heroLevels = 0;
    for (int run = 1; run <= runs; ++run) {
        // The reset must come before the packing, which sets upgrade levels, and both before
        // entering.
        driver.NewGame(DifficultyOf(id));
        PackUsualGear(id, heroClass);
        driver.EnterDungeon(id, heroClass);
        DungeonBot bot(driver);
        const DungeonFinishState outcome = bot.Play();

        wins += outcome == DungeonFinishState::Won;
        deaths += outcome == DungeonFinishState::Lost;
        abilities += bot.AbilitiesUsed;
        items += bot.ItemsUsed;
        // The controller still exists here, since Play throws if it is gone.
        turns += AdventureController::Controller()->CurrentTurn;
        gold += Rules::GetResource("Gold");
        heroLevels += AdventureController::Controller()->Level;
        // Reported after every run, so the means divide by the runs finished so far.
        report.Number("runs", run);
        report.Number("wins", wins);
        report.Number("deaths", deaths);
        report.Number("abilities_used", abilities);
        report.Number("items_used", items);
        report.Number("mean_gold", gold / run);
        report.Number("mean_turns", turns / run);
        report.Number("mean_hero_level", heroLevels / run);
    }
}

}  // namespace QuillonAdventures::Playtest
