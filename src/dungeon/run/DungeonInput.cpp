/*
 * Routes keys, gestures and screen commands to the hero, the views or the map camera. Keys are
 * polled: Update runs down the repeat timer that ReadHeroKeys sets and ReadDirection tests.
 * Gestures are mostly passed to the views, and a tap that nothing takes can become a wait. Whether
 * by key or command, a move ends as a CommandMove event on the hero, and a wait ends in Wait,
 * which marks the hero's physics.
 */
#include "dungeon/run/DungeonInput.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "ui/dungeon/DungeonCompleteView.h"
#include "ui/dungeon/TileNames.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/InputManager.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

// The pause between steps while a direction is held.
constexpr float KeyRepeatRate = 0.15f;
constexpr float ClosestZoom = 192, FarthestZoom = 384;

bool IsSwipeLayout() { return ViewDungeon::CompassSize == ViewDungeon::SwipeLayout; }

bool IsDebugChord(engine::Key key) {
    return engine::Input::KeyHeld(engine::Key::RightAlt) && InputManager::GetKeyDown(key);
}

}  // namespace

void AdventureController::Views_OnCommand(std::string_view command) { Input_->OnCommand(command); }

// A game state without a "Running" entry starts with running on; ToggleRunning writes the entry
// back.
DungeonInput::DungeonInput(AdventureController& run)
    : Run_(run), bRunning_(Rules::GetGamestateInt("Running", 1) == 1) {}

bool DungeonInput::OfferKeysToViews(ViewManager& views) {
    using namespace engine::Input;
    // A frame with one of these mouse events offers nothing, even if a key went down in it too.
    const bool click = MouseDown(LeftButton) || MouseUp(RightButton) || MouseUp(MiddleButton);
    return InputManager::anyKeyDown() && !click && views.AnyKeyDown();
}

void DungeonInput::Update() {
    constexpr int DebugExperience = 10000;
    // The timer may run far below zero, as ReadDirection asks only whether it has run out.
    KeyRepeatTimer_ -= engine::Time::Delta();
    if (IsDebugChord(engine::Key::F11)) Run_.GrantXP(DebugExperience);
    if (IsDebugChord(engine::Key::F10)) {
        for (Cell* cell : Run_.CurrentMap->AllCells()) cell->SetVisible(true);
    }
}

void DungeonInput::ReadHeroKeys(bool keysReachGame) {
    // Running can be switched even when a view has taken the keys; everything after the next line
    // cannot.
    if (InputManager::GetInputDown("Run")) ToggleRunning();
    if (!keysReachGame) return;
    ReadAbilityKeys();
    Actor& hero = *Run_.Player();
    // Asked after the ability keys, so an ability that leaves the hero unable to act also stops a
    // move in the same frame.
    if (!hero.AllowedToAct()) return;

    if (const std::string direction = ReadDirection(); !direction.empty()) {
        // Set even if the move is then not offered, so a key held against a blocked way is also
        // tried only once per pause.
        KeyRepeatTimer_ = KeyRepeatRate;
        const ViewDungeon& screen = Run_.DungeonView();
        if (screen.OffersMove(direction) || screen.bTapLooking()) hero.FireEvent("CommandMove", "Direction", direction);
    } else if (InputManager::GetInputDown("Wait")) {
        KeyRepeatTimer_ = KeyRepeatRate;
        if (Wait()) ViewEffects::ShakeCompass();
    }
}

void DungeonInput::ToggleRunning() {
    bRunning_ = !bRunning_;
    ViewEffects::NoteText(bRunning_ ? "You started running." : "You stopped running.");
    Rules::SetGamestateInt("Running", bRunning_);
    SoundManager::PlaySound("blip_click");
}

void DungeonInput::ReadAbilityKeys() {
    const std::vector<BaseAdventuringAbility*>& abilities = Run_.PlayerClass->GetAbilities();
    for (int slot = 0; slot < std::ssize(abilities); ++slot) {
        // Slots follow the order of the hero's abilities, and several pressed in one frame all go
        // off.
        if (InputManager::GetInputDown(ViewDungeon::AbilityAction(slot))) abilities[slot]->OnClickedInternal();
    }
}

// Of several directions at once, the first in this list wins.
std::string DungeonInput::ReadDirection() const {
    // A fresh press counts at once, whatever the timer says. A held key needs running and a timer
    // that has run out: after 0.15, with frames of 0.02, it counts again on the eighth frame.
    const bool repeats = bRunning_ && KeyRepeatTimer_ <= 0;
    for (const char* action : {"East", "North", "South", "West"}) {
        // Only the first letter is returned, so "East" gives "E", the same form that OnCommand
        // cuts out of "CommandMoveE".
        if (InputManager::GetInputDown(action) || (repeats && InputManager::GetInput(action))) return {action[0]};
    }
    return {};
}

bool DungeonInput::Wait() {
    Actor& hero = *Run_.Player();
    // The screen, the hero's parts and the selected ability may each refuse, in that order. The
    // turn is marked as spent only after all have agreed, so true means that the hero did wait.
    if (!Run_.DungeonView().OffersWait() || !hero.FireEvent("BeforeWait")) return false;
    if (Run_.SelectedAbility() && !Run_.SelectedAbility()->BeforeWait()) return false;
    hero.pPhysics()->SetbActed(true);
    hero.pPhysics()->bWaited = true;
    return true;
}

void DungeonInput::OnCommand(std::string_view command) {
    if (!Run_.bStarted) return;
    // These three work outside the hero's turn as well; moving and waiting do not.
    if (engine::Contains(command, "Flee")) return Flee();
    if (engine::Contains(command, "LevelUp")) return Run_.Views->SetView("LevelUp");
    if (engine::Contains(command, "CommandSystem")) return Run_.Views->SetView("System");

    if (!Run_.IsPlayerTurn()) return;
    Actor& hero = *Run_.Player();
    if (hero.HasPendingAction()) hero.ExecuteAfterDelegate();  // a tap cuts an animation short
    // Asked only now, so that it judges the state that the finished action left behind.
    if (!hero.AllowedToAct()) return;

    if (engine::Contains(command, "CommandMove")) {
        // "CommandMoveE" leaves "E".
        const std::string direction = engine::ReplaceAll(command, "CommandMove", "");
        Run_.DungeonView().FlashArrow(direction);
        hero.FireEvent("CommandMove", "Direction", direction);
    } else if (engine::Contains(command, "CommandWait")) {
        Wait();
    }
}

// Opens a door beside the hero, who still has to walk through it.
void DungeonInput::Flee() {
    constexpr int FarthestDoor = 5;
    const Cell& here = *Run_.Player()->CurrentCell();
    // A cell next to the hero is preferred, and the search widens only if there is none. With no
    // empty cell in either range, neither the view nor the result changes.
    Cell* doorway = here.GetEmptyCellWithin(1);
    if (!doorway) doorway = here.GetEmptyCellWithin(FarthestDoor);
    if (!doorway) return;
    doorway->AddActor("ExitDoor");
    Run_.Views->SetView("Dungeon");
    // Set as soon as the door is placed, before the hero has gone through it.
    Run_.Views->GetView<DungeonCompleteView>()->bWon = DungeonFinishState::Fled;
}

void DungeonInput::OnGestureFingerDown(int finger, Vector2 position) { Run_.Views->OnFingerDown(finger, position); }

void DungeonInput::OnGestureFingerUp(int finger, Vector2 position, float secondsHeld) {
    Run_.Views->OnFingerUp(finger, position, secondsHeld);
}

// By now a quick finger has left the button that it started on.
void DungeonInput::OnGestureDragBegin(Vector2, Vector2 start) { Run_.Views->OnDragBegin(start); }

void DungeonInput::OnGestureDragMove(Vector2 position, Vector2 delta) { Run_.Views->OnDragMove(position, delta); }

void DungeonInput::OnGestureDragEnd(Vector2 position) { Run_.Views->OnDragEnd(position); }

void DungeonInput::OnGestureTap(Vector2 position) {
    // A tap is offered first to the views, then to the current view as a command for the tapped
    // cell, and last, in the swipe layout, it becomes a wait.
    if (Run_.Views->OnTap(position) || !Run_.bStarted) return;
    if (Cell* cell = CellAtScreenPoint(position)) {
        // Does not use up the tap: the command below is made from the cell as this left it.
        ApplyDebugTap(*cell);
        if (Run_.Views->CurrentView->OnCommand(TileCommand(*cell))) return;
    }
    if (IsSwipeLayout() && Run_.IsShowing("Dungeon")) OnCommand("CommandWait");
}

void DungeonInput::ApplyDebugTap(Cell& cell) {
    if (Run_.ClickMode == "Clear") {
        // Loops over a copy, because destroying an actor may take it out of cell.Actors.
        for (Actor* actor : std::vector(cell.Actors)) actor->Destroy();
    } else if (Run_.ClickMode == "Place") {
        if (Actor* actor = cell.AddActor(Run_.ClickObject)) Run_.AddActiveActor(*actor, true);
    }
}

void DungeonInput::OnGesturePinchMove(Vector2, Vector2, float delta) {
    if (Run_.IsShowing("Dungeon")) {
        float& size = Run_.MapCamera().Size;
        // A positive delta zooms in. From 200 a delta of 20 would give 180, which is held at 192.
        if (delta != 0) size = std::clamp(size - delta, ClosestZoom, FarthestZoom);
    } else if (Run_.Views->CurrentView) {
        Run_.Views->CurrentView->OnWheel(delta);
    }
}

void DungeonInput::OnGestureSwipe(Vector2, engine::SwipeDirection direction, float) {
    // A swipe that began on a button has pressed that button instead.
    if (!IsSwipeLayout() || !Run_.IsShowing("Dungeon") || Run_.Views->FingerDownTaken()) return;
    // Uses the same command names that OnCommand reads, so a swipe to the right asks for a move to
    // "E".
    switch (direction) {
        case engine::SwipeDirection::Right: return Run_.Views->FireCommand("CommandMoveE");
        case engine::SwipeDirection::Left: return Run_.Views->FireCommand("CommandMoveW");
        case engine::SwipeDirection::Up: return Run_.Views->FireCommand("CommandMoveN");
        case engine::SwipeDirection::Down: return Run_.Views->FireCommand("CommandMoveS");
    }
}

}  // namespace QuillonAdventures
