#include "core/Rules.h"
#include "heroes/ClassManager.h"
#include "playtest/Commands.h"
#include "playtest/DungeonBot.h"
#include "playtest/TownBot.h"
#include "story/TownStory.h"
#include "town/TownController.h"
#include "ui/framework/views/Dialogs.h"

namespace QuillonAdventures::Playtest {
namespace {

// A Savage campaign with a hero who can die may take over a hundred runs; this leaves room for bad luck, and still
// ends one that gets nowhere.
constexpr int MostRuns = 250;

void StartFromTitle(Driver& driver, std::string_view difficulty) {
    const std::string line = difficulty == "Easy" ? "b1" : difficulty == "Hard" ? "b2" : "b3";
    for (const std::string& command : {std::string("b2"), std::string("b1"), line}) {  // new game, first slot
        driver.Wait(0.5f);
        driver.Choose(command);
    }
    if (driver.ViewID() != "_DialogYesNo") return;
    driver.Wait(ViewGenericYesNo::SettleSeconds);  // as a player reads the question
    driver.Choose("Yes");
}

// Everybody who has joined takes a turn.
std::string HeroForRun(int run) {
    std::vector<std::string> heroes;
    std::ranges::copy_if(Rules::HeroClasses, std::back_inserter(heroes), ClassManager::IsClassUnlocked);
    return heroes[run % heroes.size()];
}

void PlayRun(Driver& driver) {
    DungeonBot bot(driver);
    bot.Play();
    bot.Return();
}

}  // namespace

void RunCampaign(Driver& driver, Report& report, const std::string& difficulty, const std::string& through) {
    report.Flag("finished", false);
    StartFromTitle(driver, difficulty);
    PlayRun(driver);
    if (engine::Scene::Name() != "Town") throw Stall("The tutorial did not lead to the town");

    int runs = 0;
    TownBot town(driver);
    if (through != "Tutorial1") town.MakeTheRounds("Farmer");
    for (const std::string& dungeon : Rules::CampaignDungeons) {
        if (through == "Tutorial1" || (!through.empty() && Rules::WonDungeonOnAnyLevel(through))) break;
        while (!Rules::WonDungeonOnAnyLevel(dungeon)) {
            if (runs == MostRuns) throw Stall("{} runs did not get past {}", runs, dungeon);
            town.SetOut(dungeon, HeroForRun(runs));
            PlayRun(driver);
            town.MakeTheRounds(HeroForRun(++runs));
            report.Number("runs", runs);
            report.Number("purchases", town.Purchases);
            report.Number("stage", TownController::TutorialStage());
        }
    }
    if (through.empty() && TownController::TutorialStage() != TownStory::FinalStage) {
        throw Stall("Every dungeon is won, but the story stands at stage {}", TownController::TutorialStage());
    }
    report.Flag("finished", true);
}

}  // namespace QuillonAdventures::Playtest
