/*
 * Turns typed debug commands into calls on the game. GameCommands is a table whose rows pair a
 * word with the context it needs, its argument count and a function; RegisterConsoleCommands wraps
 * each row in a callback that checks the arguments, then the context, and only then runs the
 * function. The functions lean on those checks, so they may read words and dereference the run or
 * the hero without testing them again. A function returns its reply as text, or throws to fail the
 * command.
 */
#include "frontend/debug/ConsoleCommands.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/blueprints/ActorFactory.h"
#include "core/rules/SavedValues.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "engine/storage/Settings.h"
#include "frontend/Platform.h"
#include "heroes/ClassManager.h"
#include "town/TownController.h"
#include "town/jobs/JobController.h"
#include "town/quests/QuestManager.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/ViewPickReward.h"
#include "ui/town/WorldmapView.h"

namespace QuillonAdventures {

namespace {

using Words = const DebugConsole::Words&;
using Reply = std::string;

// What must exist for a command to run.
enum class Needs { Nothing, Save, Views, Town, Dungeon };

// The words include the command itself, so the first argument is at index 1. Usage is the reply
// when arguments are lacking; a row with Arguments 0 never gives it, as there is at least the
// command's own word.
struct ConsoleCommand {
    std::string_view Word;
    Needs Context;
    std::size_t Arguments;  // at least
    std::string_view Usage;
    Reply (*Run)(Words);
};

// Empty when all is there. Without it the command fails, as it would on the first thing it reached for.
std::string_view Missing(Needs needs) {
    // The hero is asked for only when there is a run. A hero that is not null therefore proves
    // that the run is not null, which lets the Dungeon case read run->bStarted after testing the
    // hero alone.
    const AdventureController* run = AdventureController::Controller();
    const Actor* hero = run ? AdventureController::Player() : nullptr;
    switch (needs) {
        case Needs::Nothing: break;
        case Needs::Save: return Rules::currentState() ? "" : "a loaded game";
        case Needs::Views: return ViewManager::Manager.Get() && ViewManager::Manager->CurrentView ? "" : "a screen";
        case Needs::Town: return TownController::Instance.Get() && TownController::Instance->bStarted ? "" : "the town";
        case Needs::Dungeon: return hero && run->bStarted && hero->CurrentCell() ? "" : "a running dungeon";
    }
    return {};
}

// For the commands that fail without their words, rather than tell how to use them.
const std::string& Word(Words words, std::size_t index) {
    if (index >= words.size()) throw engine::Error("word {} is missing", index);
    return words[index];
}

std::string WordOr(Words words, std::size_t index, std::string_view fallback) {
    return index < words.size() ? words[index] : std::string(fallback);
}

// A number that a command takes only from `least` to `most`.
int NumberWithin(const std::string& word, int least, int most) {
    // Both ends are allowed: with -1000000 to 1000000, the word 1000000 passes and 1000001 throws
    // before the caller changes anything.
    const int number = engine::ParseInt(word);
    if (number < least || number > most) throw engine::Error("{} goes beyond {} to {}", word, least, most);
    return number;
}

// These dereference without a test, so they belong in commands listed with Needs::Dungeon, where
// Missing has already found the run, the hero and the hero's cell.
AdventureController& DungeonRun() { return *AdventureController::Controller(); }
Cell& HeroCell() { return *AdventureController::Player()->CurrentCell(); }
Combat& HeroCombat() { return *AdventureController::Player()->GetPart<Combat>(); }

// Hands the name back so that it can wrap an argument in place. Arguments are evaluated before the
// call they are for, so an unknown blueprint throws while the save, the dungeon and the click mode
// are still as they were.
std::string KnownBlueprint(const std::string& name) {
    if (!ActorFactory::FindBlueprint(name)) throw engine::Error("There is no blueprint {}", name);
    return name;
}

// What can stand in the hero's item slot: a blueprint with a picture.
std::string KnownItem(const std::string& name) {
    if (!ActorFactory::FindBlueprint(KnownBlueprint(name))->HasTag("Image")) {
        throw engine::Error("{} is not an item: it has no Image", name);
    }
    return name;
}

Reply LoadScene(Words words) {
    // The line was split at spaces, so a scene of two words is put together again: loadscene,
    // Main, Menu gives "Main Menu". The comparison that follows is exact in case. Starting at
    // index 1 is within range because the table asks for one argument.
    const std::string scene = engine::Join({words.begin() + 1, words.end()}, " ");
    if (scene != "Main Menu" && scene != "Town" && scene != "Adventure") return "scenes: Main Menu, Town, Adventure";
    if (scene != "Main Menu" && !Rules::currentState()) return "that scene needs a loaded game";
    engine::Scene::Load(scene);
    return "loading " + scene;
}

Reply ForceImport(Words) {
    Rules::CheckGameImport(true);
    engine::Scene::Load("Main Menu");
    return "re-imported";
}

Reply ForceQuestComplete(Words words) {
    const std::string& quest = words[1];
    // Read before RemoveQuest, which also takes the quest off this list. The text is then written
    // back, with the entry added if it was lacking, so that the quest is active when CompleteQuest
    // runs. From "[Goat1][Tree1]", completing Tree1 restores the same text, while Swamp1 gives
    // "[Goat1][Tree1][Swamp1]".
    const std::string active = Rules::GetGamestateString("ActiveQuests");
    QuestManager::RemoveQuest(quest);  // from the completed ones, and from the active ones, which are put back
    // The brackets are part of the search, so [Hills1] is not found within [Hills10].
    const std::string entry = "[" + quest + "]";
    Rules::SetGamestateString("ActiveQuests", engine::Contains(active, entry) ? active : active + entry);
    QuestManager::CompleteQuest(quest);
    if (auto* map = ViewManager::Manager->GetView<WorldmapView>()) map->EnterView();
    return "completed quest " + quest;
}

Reply AddCampaignQuests(Words) {
    for (const std::string_view quest :
         {"POBB1", "Goat1", "Tree1", "Swamp1", "Swamp2", "Swamp3", "Hills1", "Hills2", "Hills3", "Glacier1"}) {
        QuestManager::AddQuest(quest);
    }
    return "added quests";
}

// The steps of the campaign that "stage" rebuilds are 16-bit numbers.
constexpr int LowestStage = std::numeric_limits<std::int16_t>::min();
// NumberWithin lets both ends through, so "stage" accepts -32768 and 32767 and refuses 32768
// before anything is rebuilt.
constexpr int HighestStage = std::numeric_limits<std::int16_t>::max();

Reply SetStoryStage(Words words) {
    // tutstage is listed with no required arguments, so Word does the range check here, and
    // words[1] below can then be read directly. A question mark only reads the stage; anything
    // else is parsed as a number.
    if (Word(words, 1) == "?") return std::to_string(TownController::TutorialStage());
    const int stage = Rules::SavedNumber("TownTutorialStage", engine::ParseInt(words[1]));
    TownController::NextTutorialStage(stage);
    return fmt::format("Stage set set to {}", stage);
}

Reply Summon(Words words) {
    Cell* west = HeroCell().GetCellFromDirection("W");
    if (!west) throw engine::Error("There is no cell west of the hero");
    west->AddActor(KnownBlueprint(words[1]));
    return "summoned " + words[1];
}

Reply ReleaseSpiders(Words) {
    for (Cell* cell : HeroCell().GetAdjacentCells(9, false)) {
        if (cell->IsWalkable() && !cell->CombatObject()) cell->AddActor("BabySpider");
    }
    return "spiders!";
}

Reply WinDungeon(Words) {
    const std::vector<Cell*> cells = HeroCell().GetAllAdjacentCells();
    const auto empty = std::ranges::find_if(cells, &Cell::IsEmpty);
    // With no empty neighbour there is nowhere to put the chest, and the function returns before
    // it touches the input delay or the completion view.
    if (empty == cells.end()) return "Dungeon won!";
    AdventureController::Player()->DelayInput = 2;
    DungeonRun().Views->GetView<DungeonCompleteView>()->bWon = DungeonFinishState::Won;
    (*empty)->AddActor("BossChest");
    return "Dungeon won!";
}

Reply ListCommands(Words) {
    // The names come from the console's own table, so commands registered from elsewhere are
    // listed too. The last line holds a space, which keeps MarkAsOutput from stripping it as it
    // would a bare line feed: the list ends with a blank output line.
    return ":: Command List ::\n" + engine::Join(DebugConsole::Instance()._cmdTable.Keys(), "\n") + "\n \n";
}

// In the order in which "/?" lists them.
constexpr ConsoleCommand GameCommands[] = {
    {"loadscene", Needs::Nothing, 1, "LoadScene <scene>", LoadScene},
    {"addresource", Needs::Save, 2, "AddResource <resource> <amount>",
     [](Words w) -> Reply {
         const std::string_view resource = ConsoleCommands::Resource(w[1]);
         const int amount = engine::ParseInt(w[2]);
         // The new total is worked out in 64 bits, so 2147483647 plus 1 is 2147483648 and does not
         // overflow. The result of SavedNumber is not used: the call stands before AddResource, so
         // a total on which it throws adds nothing.
         Rules::SavedNumber(resource, std::int64_t{Rules::GetResource(resource)} + amount);
         Rules::AddResource(resource, amount);
         return fmt::format("{} resource {} added", amount, resource);
     }},
    {"close", Needs::Nothing, 0, "",
     [](Words) -> Reply {
         DebugConsole::SetOpen(false);
         return "closed";
     }},
    {"clear", Needs::Nothing, 0, "",
     [](Words) -> Reply {
         // The typed line was logged before the command ran, so it goes with the rest. The reply
         // is logged afterwards, which leaves "= clear" as the only line.
         DebugConsole::Clear();
         return "clear";
     }},
    {"sys", Needs::Nothing, 0, "", [](Words) { return ConsoleCommands::SystemReport(); }},
    {"clearjobs", Needs::Save, 0, "",
     [](Words) -> Reply {
         JobController::ClearJobs();
         return "jobs cleared";
     }},
    {"loot", Needs::Nothing, 0, "",
     [](Words w) { return ConsoleCommands::LootReport(WordOr(w, 1, "ChestContents_Farmer_1")); }},
    {"memusage", Needs::Nothing, 0, "", [](Words) { return ConsoleCommands::MemoryReport(); }},
    {"setdamage", Needs::Dungeon, 1, "setdamage a,b,c,d,e",
     [](Words w) {
         // The list is one word, so it is typed without spaces: from "setdamage 1, 2" only "1,"
         // would arrive here.
         HeroCombat().SetDamage(w[1]);
         return "damage set to " + w[1];
     }},
    {"decopopup", Needs::Views, 1, "decopup <building>",
     [](Words w) {
         ViewManager::Manager->ShowDecorateDialog(KnownBlueprint(w[1]), "test");
         return "popup shown: " + w[1];
     }},
    {"sethealth", Needs::Dungeon, 1, "sethealth [amount]",
     [](Words w) {
         // Far beyond any hero's health, so that the blow it makes cannot overflow.
         constexpr int MostHealth = 1000000;
         HeroCombat().SetHealth(NumberWithin(w[1], -MostHealth, MostHealth));
         return "health set to " + w[1];
     }},
    {"sethealthtype", Needs::Dungeon, 1, "sethealthtype [amount]",
     [](Words w) {
         HeroCombat().SetHealthType(engine::ParseInt(w[1]));
         HeroCombat().UpdateHearts();
         return "healthtype set to " + w[1];
     }},
    {"idkfa", Needs::Dungeon, 0, "",
     [](Words) -> Reply {
         DungeonRun().IDKFA = !DungeonRun().IDKFA;
         return DungeonRun().IDKFA ? "IDKFA set to True" : "IDKFA set to False";
     }},
    {"additem", Needs::Save, 1, "additem [itemname]",
     [](Words w) {
         Rules::AddItem(Rules::SavedText("ItemInventory", KnownBlueprint(w[1])));
         return "added item " + w[1];
     }},
    {"reward", Needs::Town, 1, "reward [dungeon]",
     [](Words w) -> Reply {
         ViewPickReward::Dungeon = w[1];
         ViewManager::Manager->SetView("PickReward");
         return "picking reward";
     }},
    {"addquest", Needs::Save, 1, "addquest [questid]",
     [](Words w) {
         QuestManager::AddQuest(w[1]);
         return "added quest " + w[1];
     }},
    {"addquests", Needs::Save, 0, "", AddCampaignQuests},
    {"finquest", Needs::Town, 1, "finquest [questid]",
     [](Words w) {
         QuestManager::CompleteQuest(w[1]);
         return "completed quest " + w[1];
     }},
    {"completequest", Needs::Town, 1, "completequest [questid]", ForceQuestComplete},
    {"ach_clear", Needs::Nothing, 0, "", [](Words) -> Reply { return "Achivements reset"; }},
    {"ach_set", Needs::Nothing, 1, "ach_set [id] [percent]", [](Words) -> Reply { return "Achivement set"; }},
    {"iap_buy", Needs::Nothing, 0, "",
     [](Words w) -> Reply {
         IAPManager::Purchase(Word(w, 1), engine::ParseInt(Word(w, 2)));
         return "Bought!";
     }},
    {"forceimport", Needs::Nothing, 0, "", ForceImport},
    {"setintpref", Needs::Save, 2, "setintpref [pref] [value]",
     [](Words w) -> Reply {
         Rules::SetGamestateInt(w[1], Rules::SavedNumber(w[1], engine::ParseInt(w[2])));
         return "pref set";
     }},
    {"setstringpref", Needs::Save, 1, "setstringpref [pref] [value]",
     [](Words w) -> Reply {
         Rules::SetGamestateString(w[1], Rules::SavedText(w[1], WordOr(w, 2, "")));
         return "pref set";
     }},
    {"setintplayer", Needs::Nothing, 2, "setintplayerpref [pref] [value]",
     [](Words w) -> Reply {
         return engine::Settings::SetInt(w[1], engine::ParseInt(w[2])) ? "pref set"
                                                                       : "not a setting that takes " + w[2];
     }},
    {"setstringplayer", Needs::Nothing, 1, "setstringplayerpref [pref] [value]",
     [](Words w) -> Reply {
         return engine::Settings::SetString(w[1], WordOr(w, 2, "")) ? "pref set" : "not a setting that takes that text";
     }},
    {"summon", Needs::Dungeon, 1, "summon [blueprint]", Summon},
    {"place", Needs::Nothing, 1, "place [blueprint]",
     [](Words w) {
         AdventureController::ClickObject = KnownBlueprint(w[1]);
         // SetOpen empties ClickMode, so opening or closing the console ends this mode.
         // ClickObject keeps its value.
         AdventureController::ClickMode = "Place";
         return "clickmode set to place " + w[1];
     }},
    {"clearcell", Needs::Nothing, 0, "",
     [](Words) -> Reply {
         AdventureController::ClickMode = "Clear";
         return "clickmode set to clear cell";
     }},
    {"xp", Needs::Dungeon, 0, "",
     [](Words) -> Reply {
         DungeonRun().GrantXP(10000);
         return "xp granted";
     }},
    {"dialog", Needs::Views, 2, "showchat [text] [title]",
     [](Words w) -> Reply {
         ViewManager::Manager->ShowDialog(w[1], w[2]);
         return "Dialog Shown";
     }},
    {"chat", Needs::Views, 1, "showchat [id]",
     [](Words w) -> Reply {
         ViewManager::Manager->QuickChat(w[1]);
         return "Chat";
     }},
    {"spiders", Needs::Dungeon, 0, "", ReleaseSpiders},
    {"consumable", Needs::Dungeon, 1, "consumable [Blueprint]",
     [](Words w) -> Reply {
         DungeonRun().SetItemSlot(KnownItem(w[1]));
         return "Consumable set";
     }},
    {"equip", Needs::Dungeon, 1, "equip [Blueprint]",
     [](Words w) -> Reply {
         DungeonRun().Equip(KnownBlueprint(w[1]), true);
         return "equipment set";
     }},
    {"tutstage", Needs::Town, 0, "", SetStoryStage},
    {"unlockitem", Needs::Save, 1, "unlockitem [itemname]",
     [](Words w) {
         Rules::UnlockItem(Rules::SavedText("UnlockedItems", KnownBlueprint(w[1])));
         return "unlcoked item " + w[1];
     }},
    {"unlockclass", Needs::Save, 1, "unlockclass [class]",
     [](Words w) {
         ClassManager::UnlockClass(w[1]);
         return "unlocked " + w[1];
     }},
    {"spawnnode", Needs::Save, 0, "",
     [](Words) -> Reply {
         Rules::AddResourceNode("Gold", true, Ticks::Now());
         return "Gold node spawned";
     }},
    {"win", Needs::Dungeon, 0, "", WinDungeon},
    {"die", Needs::Dungeon, 0, "",
     [](Words) -> Reply {
         HeroCombat().SetHealth(0);
         return "Death!";
     }},
    {"stage", Needs::Save, 1, "stage <#>",
     [](Words w) { return ConsoleCommands::RebuildAtStage(NumberWithin(w[1], LowestStage, HighestStage)); }},
    {"shake", Needs::Save, 1, "shake [on|off]",
     [](Words w) -> Reply {
         // Any word but "on", in whatever case, turns the shake off. The bool is stored as 1 or 0.
         const bool on = engine::EqualsIgnoringCase(w[1], "on");
         Rules::SetGamestateInt("EnableShake", on);
         return on ? "shake enabled" : "shake disabled";
     }},
    {"setwon", Needs::Save, 1,
     "setwon [dungeonid] <class>\ndungeon ids: Woods1,Woods2,Woods3,Swamp1,Swamp2,Swamp3,Hills1,Hills2,Hills3,Ice1",
     [](Words w) {
         const std::string heroClass = WordOr(w, 2, "Farmer");
         Rules::SetWonDungeon(w[1], heroClass, false);
         return fmt::format("Set won {} by {}", w[1], heroClass);
     }},
    {"godown", Needs::Dungeon, 0, "",
     [](Words) -> Reply {
         DungeonRun().bLoadNextMap = true;
         return "next level loaded.";
     }},
    {"scout", Needs::Dungeon, 0, "",
     [](Words) -> Reply {
         for (Cell* cell : DungeonRun().CurrentMap->AllCells()) cell->SetVisible(true);
         return "Made visible";
     }},
    {"yule", Needs::Save, 0, "",
     [](Words) -> Reply {
         // A toggle: 0 becomes 1, and any other value becomes 0.
         const bool yule = Rules::GetGamestateInt("Yule") == 0;
         Rules::SetGamestateInt("Yule", yule);
         return yule ? "yule!" : "no yule :(";
     }},
    {"/?", Needs::Nothing, 0, "", ListCommands},
};

}  // namespace

void RegisterConsoleCommands() {
    // Each callback keeps a reference to its row. GameCommands has static storage, so the rows are
    // still there when a command is typed long after this loop.
    for (const ConsoleCommand& command : GameCommands) {
        DebugConsole::RegisterCommand(command.Word, [&command](Words words) {
            // The command's own word counts in size(), hence <=: addresource needs 2 arguments, so
            // "addresource Gold" has 2 words and gets the usage, while 3 words go on. Usage is a
            // normal reply and is given even without a save or a dungeon, whereas missing context
            // throws.
            if (words.size() <= command.Arguments) return Reply(command.Usage);
            const std::string_view missing = Missing(command.Context);
            if (!missing.empty()) throw engine::Error("{} needs {}", command.Word, missing);
            return command.Run(words);
        });
    }
}

}  // namespace QuillonAdventures
