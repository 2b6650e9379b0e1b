/*
 * Plays a dungeon by looking at the run and the view on screen, then giving one small piece of
 * input through the driver. Play and PlayTurns loop on Advance, which checks for a stall and then
 * answers an open view, lets a frame pass, follows the lesson or carries out what Tactics decides.
 * Moves end in Do and dialog buttons in Choose, which is where touch, keys and controller part
 * ways. The run is looked up afresh through AdventureController each time, because it can
 * disappear between frames.
 */
#include "playtest/DungeonBot.h"

#include "core/Actor.h"
#include "core/rules/Directions.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/consumables/ViewUseItem.h"
#include "playtest/Route.h"
#include "story/tutorials/Tutorial1Manager.h"
#include "ui/dungeon/ViewAbilityButton.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/ViewLevelUp.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures::Playtest {
namespace {

// Counted from the last change of the turn number, so a long run is fine as long as its turns keep
// passing.
constexpr double LongestTurnSeconds = 120;
// Catches the opposite case: turns go on passing but the dungeon never ends.
constexpr int LongestRunTurns = 5000;

engine::RandomStream BotChoices("bot choices");

// Dereferences without a check, so a caller must already know that a run exists. Play, PlayTurns
// and Advance test the controller first.
AdventureController& BotRun() { return *AdventureController::Controller(); }

bool HeroMayAct() { return BotRun().IsPlayerTurn() && BotRun().Player()->AllowedToAct() && BotRun().ItemQueue.empty(); }

// For the report of a stall.
std::string SketchLevel() {
    // Without a map the loop starts at -1 and the sketch stays empty. Otherwise the highest y is
    // written first, so the top row of the map is the top line of text.
    const Map* map = BotRun().CurrentMap;
    std::string sketch;
    for (int y = map ? map->Height - 1 : -1; y >= 0; --y) {
        sketch += '\n';
        for (int x = 0; x < map->Width; ++x) {
            const Cell& cell = *map->GetCell(x, y);
            // The order decides what a crowded cell shows: a fighter hides everything under it,
            // and a way out is marked even if it cannot be walked on. A star is a walkable cell
            // that holds actors but no fighter.
            if (const Actor* fighter = cell.CombatObject()) {
                sketch += fighter->IsPlayer() ? '@' : fighter->Blueprint.front();
            } else {
                sketch += IsWayOut(cell) ? '>' : !cell.IsWalkable() ? '#' : cell.Actors.empty() ? '.' : '*';
            }
        }
    }
    return sketch;
}

std::string_view ActionFor(std::string_view direction) {
    // Whatever is not N, S or E becomes West, so only those three and W may be passed.
    return direction == "N" ? "North" : direction == "S" ? "South" : direction == "E" ? "East" : "West";
}

// Only the tiles that show a button: one that asked for a level the hero has since reached keeps its note.
std::string ChooseUpgrade(const std::vector<std::string>& onScreen) {
    const auto& abilities = BotRun().Views->GetView<ViewLevelUp>()->Abilities;
    std::vector<int> tiles;
    for (int tile = 0; tile < std::ssize(abilities); ++tile) {
        if (std::ranges::count(onScreen, fmt::format("Pick{}", tile)) > 0) tiles.push_back(tile);
    }
    // Returning here also guards the next lines: a tile was found only if there are abilities, so
    // front() is valid below.
    if (tiles.empty()) return "Back";
    // The first ability is a class's bread and butter.
    const bool basicsFirst = abilities.front()->Level == 0;
    // While the first ability is at level 0, the lowest tile on screen is taken; after that any of
    // them. With Pick0 and Pick2 on screen, tiles is {0, 2}, and index 1 gives "Pick2".
    return fmt::format("Pick{}", tiles[basicsFirst ? 0 : BotChoices.Below(0, tiles.size())]);
}

// A found cure is worth the slot.
const char* DecideOnItem() {
    const ViewUseItem& dialog = *BotRun().Views->GetView<ViewUseItem>();
    // Keeps the item only if it is not from the inventory, heals, and healing is not needed now.
    // Everything else is used at once.
    const bool saveIt = !dialog.InventoryItem && Tactics::IsHealing(dialog.Item()) && !Tactics::NeedsHealing();
    return saveIt ? "Keep" : "Use";
}

}  // namespace

DungeonFinishState DungeonBot::Play() {
    Driver_.Await("the dungeon", [] { return AdventureController::Controller() && BotRun().bStarted; });
    while (Advance()) {
    }
    // The order of these checks matters. A missing controller must be ruled out before BotRun is
    // used, and the results view is asked only when the run is neither closing, which counts as
    // lost, nor closed, which counts as won.
    if (!AdventureController::Controller()) throw Stall("The run was abandoned");
    if (BotRun().Closing) return DungeonFinishState::Lost;
    return BotRun().IsClosed() ? DungeonFinishState::Won : BotRun().Views->GetView<DungeonCompleteView>()->bWon;
}

void DungeonBot::PlayTurns(int turns) {
    if (!AdventureController::Controller()) throw Stall("There is no dungeon to play: the run was abandoned or ended");
    // From turn 10, three turns make this 13. LastTurn_ is what the latest Advance saw before it
    // gave its input, so the loop ends after the Advance that first sees turn 13.
    const std::int64_t last = BotRun().CurrentTurn + turns;
    while (Advance() && LastTurn_ < last) {
    }
}

bool DungeonBot::Advance() {
    const std::string view = Driver_.ViewID();
    if (!AdventureController::Controller() || BotRun().IsClosed() || view == "DungeonComplete") return false;
    WatchForStall();
    // In these states there is nothing to answer or decide, and only passing frames helps.
    const bool betweenLevels = !BotRun().bStarted || BotRun().Closing || BotRun().bLoadNextMap || view == "Blank";
    if (!betweenLevels && view != "Dungeon") {
        AnswerView(view);
    } else if (betweenLevels || !HeroMayAct() || FollowTutorial()) {
        Driver_.Step();
    } else {
        Make(Tactics_.Decide());
    }
    return true;
}

void DungeonBot::WatchForStall() {
    // LastTurn_ starts at -1, so the first call finds a change and starts the clock.
    if (std::exchange(LastTurn_, BotRun().CurrentTurn) != BotRun().CurrentTurn) LastTurnTime_ = engine::Time::Real();
    if (engine::Time::Real() - LastTurnTime_ < LongestTurnSeconds && LastTurn_ < LongestRunTurns) return;
    const std::string acting = BotRun().ActionQueue.empty() ? "nobody" : BotRun().ActionQueue.front()->Blueprint;
    throw Stall("Stuck in {} level {} at turn {}: the view is \"{}\" and {} has the turn{}", BotRun().CurrentDungeon(),
                BotRun().CurrentLevel(), LastTurn_, Driver_.ViewID(), acting, SketchLevel());
}

void DungeonBot::AnswerView(const std::string& view) {
    // Six frames at 60 a second. If the view has changed by then, the answer would go to the wrong
    // one, so it is left to the next Advance.
    Driver_.Wait(0.1f);
    if (Driver_.ViewID() != view) return;
    if (view == "Chat") {
        Do("Accept", "TapChatDialog");
    } else if (view == "LevelUp") {
        Choose(ChooseUpgrade(Driver_.CommandsOnScreen()));
    } else if (view == "PickGear") {
        Choose("UseNew");
    } else if (view == "UseItem") {
        const std::string_view choice = DecideOnItem();
        ItemsUsed += choice == "Use";
        Choose(choice);
    } else if (view == "TargetedAbility") {
        // Each input may close the view, so it is checked again before the next: aim at random,
        // then confirm, then give up. This keeps the bot from hanging on a target that is refused.
        Step(Rules::OrdinalDirections[BotChoices.Between(0, 3)], "Target");
        if (Driver_.ViewID() == view) Do("Accept", "Ok");
        if (Driver_.ViewID() == view) Do("Back", "Back");
    } else {
        Do("Back", "Back");
    }
}

// True while the lesson leaves no room for the bot's own ideas.
bool DungeonBot::FollowTutorial() {
    const Tutorial1Manager* tutorial = BotRun().Player()->GetPart<Tutorial1Manager>();
    // Relies on the stages being declared in lesson order: any stage after Wait leaves the bot to
    // its own tactics.
    if (!tutorial || tutorial->Stage() > Tutorial1Stage::Wait) return false;
    const ViewDungeon& screen = BotRun().DungeonView();
    switch (tutorial->Stage()) {
        case Tutorial1Stage::LookingGlass2: {
            // The sheep can be gone, as the lesson itself allows; the bot then looks where the lesson points.
            const Actor* sheep = tutorial->Sheep;
            const bool there = sheep && !sheep->Dead && sheep->CurrentCell();
            LookAt(engine::Camera::Main().WorldToScreen(there ? sheep->CurrentCell()->Center : Vector3()));
            break;
        }
        case Tutorial1Stage::LookingGlass2_2:
            LookAt(
                engine::Camera::Interface().WorldToScreen(BotRun().PlayerClass->GetAbilities()[1]->Button->Position()));
            break;
        case Tutorial1Stage::WaitForEq: Do("Inventory", "Inventory"); break;
        case Tutorial1Stage::Wait: Make({Move::Kind::Wait}); break;
        default:
            // Looking is ended first, then upgrade points are spent, and only then does the hero
            // go east if that move is offered. If none applies, no input is given, and Advance
            // lets a frame pass.
            if (screen.bTapLooking()) {
                Do("Look", "CommandLook");
            } else if (BotRun().UpgradePoints > 0) {
                Make({Move::Kind::LevelUp});
            } else if (screen.OffersMove("E")) {
                Step("E");
            }
    }
    return true;
}

// One step towards looking at that point.
void DungeonBot::LookAt(Vector2 screenPoint) {
    const ViewDungeon& screen = BotRun().DungeonView();
    // The first call only turns looking on; later calls move the gaze.
    if (!screen.bTapLooking()) return Do("Look", "CommandLook");
    if (Driver_.Settings.Input == InputKind::Touch) return Driver_.Tap(screenPoint);
    const Vector2 way = screenPoint - screen.LastPos;
    // Goes along the longer axis, and vertically on a tie. A way of (30, -50) gives "S".
    Step(std::abs(way.x) > std::abs(way.y) ? (way.x > 0 ? "E" : "W") : (way.y > 0 ? "N" : "S"));
}

// When another ability than the first is selected, the move asked for is dropped in favour of
// going back to slot 0. The next Advance decides afresh.
void DungeonBot::Make(const Move& move) {
    // An ability that found no target is still selected, and would take the move.
    if (BotRun().SelectedAbility() != BotRun().PlayerClass->GetAbilities().front()) return UseAbility({.Slot = 0});
    switch (move.What) {
        case Move::Kind::Wait: return Do("Wait", "CommandWait");
        case Move::Kind::Step: return Step(move.Direction);
        case Move::Kind::Item: return Do("Use Item", "Item");
        case Move::Kind::LevelUp: return Do("Level Up", "LevelUp");
        case Move::Kind::Ability: ++AbilitiesUsed; return UseAbility(move);
    }
}

void DungeonBot::UseAbility(const Move& move) {
    const BaseAdventuringAbility& ability = *BotRun().PlayerClass->GetAbilities()[move.Slot];
    Do(ViewDungeon::AbilityAction(move.Slot), "Ability_" + ability.GetCommand());
    // The press may not have taken, for instance when the control was not there. Going on would
    // turn the aim into an ordinary step.
    if (!ability.IsSelected()) return;
    if (!move.Direction.empty()) Step(move.Direction);
    if (move.Fire) Do("Wait", "CommandWait");
}

void DungeonBot::Step(const std::string& direction, std::string_view command) {
    // With "E" and the default command this is the action "East" or the control "CommandMoveE".
    Do(ActionFor(direction), std::string(command) + direction);
}

// A control that is not there yet, or no longer, is tried again on a later move.
void DungeonBot::Do(std::string_view action, std::string_view command) {
    if (Driver_.Settings.Input != InputKind::Touch) return Driver_.Perform(action);
    // The frame matters when the press fails: without it, nothing would advance the game and the
    // same attempt could repeat forever.
    if (!Driver_.TryPress(command)) Driver_.Step();
}

// Where the town's bot takes the mouse, this one keeps to the keyboard.
void DungeonBot::Choose(std::string_view command) {
    if (Driver_.Settings.Input != InputKind::Keys) return Driver_.Choose(command);
    if (!Driver_.NavigateTo(command)) throw Stall("The direction keys never reach \"{}\"", command);
    Driver_.Perform("Accept");
}

void DungeonBot::LeaveResults(std::string_view command) {
    // A run that is already closed has no results to leave, so only the wait remains.
    if (!BotRun().IsClosed()) Choose(command);
    Driver_.Await("the curtains", [] { return !AdventureController::Controller(); });
    Driver_.Step();
}

}  // namespace QuillonAdventures::Playtest
