/*
 * Drives the dungeon frame by frame and passes turns around ActionQueue, whose front is the actor
 * whose turn it is. Update picks between door, death, next map and normal play; PlayFrame runs the
 * views and effects, then AdvanceTurn lets the front actor act. When that actor is done, PassTurn
 * sends it to the back and BeginTurnOf fires the opening events of the next. The bActed, bMoved
 * and bWaited flags on ActorPhysics carry what was done in a turn to the code that ends it.
 */
#include <algorithm>

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/Map.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "dungeon/run/Combat.h"
#include "dungeon/run/DungeonInput.h"
#include "dungeon/run/StatusEffects.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "frontend/Platform.h"
#include "heroes/BaseAdventuringClass.h"
#include "heroes/abilities/BaseAdventuringAbility.h"
#include "heroes/consumables/ViewUseItem.h"
#include "presentation/ParticleManager.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "presentation/fog/FogManager.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/dungeon/ViewPickGear.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {
namespace {

void ClearTurnFlags(const Actor& actor) {
    ActorPhysics& body = *actor.pPhysics();
    body.SetbActed(false);
    body.bMoved = body.bWaited = false;
}

void AnnounceHeroTurn(const Map& map) {
    // Listeners are gathered before any event is fired, so a handler that moves, adds or removes
    // actors does not disturb the walk over the cells.
    std::vector<Actor*> listeners;
    for (const Cell* cell : map.AllCells()) {
        for (Actor* actor : cell->Actors) {
            if (actor->HasRegisteredEvent("BeforeBeginPlayerTurn")) listeners.push_back(actor);
        }
    }
    for (Actor* listener : listeners) listener->FireEvent("BeforeBeginPlayerTurn");
}

void RewardKillStreaks() {
    // The counts run from one start of the hero's turn to the next. Seven kills earn KILL_5 alone,
    // twelve earn KILL_10 as well, and then both counters go back to zero.
    if (Combat::KilledThisTurn >= 5) SteamManager::SetAchivement("KILL_5");
    if (Combat::KilledThisTurn >= 10) SteamManager::SetAchivement("KILL_10");
    if (Combat::AlliesKilledThisTurn > 0) SteamManager::SetAchivement("KILL_ALLY");
    Combat::KilledThisTurn = Combat::AlliesKilledThisTurn = 0;
}

// Being seen is what wakes a monster.
void NoticeFightersAround(const Cell& heroCell) {
    constexpr int NoticeRange = 7;
    for (const Cell* cell : heroCell.ParentMap->AllCells()) {
        if (!cell->Visible() || cell->DistanceTo(heroCell) > NoticeRange) continue;
        if (Actor* fighter = cell->CombatObject(); fighter && fighter->Visible()) fighter->FireEvent("Seen");
    }
}

}  // namespace

void AdventureController::AddActiveActor(Actor& actor, bool clearActed) {
    // Comes before the search for duplicates, so an actor already in the queue can also be given
    // its action back while keeping its place.
    if (clearActed) actor.pPhysics()->SetbActed(false);
    if (std::ranges::find(ActionQueue, &actor) != ActionQueue.end()) return;
    ActionQueue.push_back(&actor);
    FogManager::AddObject(actor);
}

// The actor at the front stays until its turn is passed on.
void AdventureController::ActorDestroyed(Actor& actor) {
    // PassTurn pops the front without looking at it. Were the acting actor erased here, that pop
    // would drop the next actor instead; left in place, it is popped there and not put back if
    // Dead.
    if (!ActionQueue.empty() && ActionQueue.front() != &actor) std::erase(ActionQueue, &actor);
}

bool AdventureController::IsPlayerTurn() const { return !ActionQueue.empty() && ActionQueue.front()->IsPlayer(); }

bool AdventureController::IsPlayerOrAllyTurn() const {
    return !ActionQueue.empty() && !ActionQueue.front()->IsHostile();
}

void AdventureController::Update() {
    // Tested before bStarted, so the door is waited for whether or not the run is started.
    if (bUsingDoor) return WaitAtDoor();
    if (!bStarted) return;
    SoundManager::Update();

    if (IsShowing("DungeonComplete")) {
        DungeonInput::OfferKeysToViews(*Views);
        Views->Update();
        ParticleManager::Update();
    } else if (!Player() || Player()->GetPart<Combat>()->Health() < 1) {
        // A missing hero counts as dead, which is why the code reached from PlayFrame can use
        // Player() without a check.
        PlayDeath();
    } else if (std::exchange(bLoadNextMap, false)) {
        // The exchange has already cleared the request, so one touch of the stairs loads one map.
        // From level 2 this starts loading level 3, and Update returns early until bStarted is set
        // again.
        bStarted = false;
        StartRoutine(LoadMap(CurrentDungeon_, CurrentLevel_ + 1));
    } else if (!Closing) {
        PlayFrame();
    }
}

bool AdventureController::IsShowing(std::string_view view) const { return Views && Views->IsCurrent(view); }

void AdventureController::PlayFrame() {
    Input_->Update();
    // Every other view pauses the game. Asking twice keeps the key that closes a view from also moving the hero.
    const bool wasPlaying = IsShowing("Dungeon");
    const bool keysTaken = DungeonInput::OfferKeysToViews(*Views);

    Views->Update();
    ParticleManager::Update();
    PulseStaminaGlobes();
    FogManager::FrameUpdate();
    FloatNextBanner();
    // A boss that speaks as it comes into sight is framed while it speaks.
    if (wasPlaying || IsShowing("Chat")) LeadCamera();

    // The dungeon must have been on top both before and after the views ran, so a view that opens
    // or closes in this frame holds the turn back. A key taken by a view does not stop the turn,
    // it is just kept from the hero.
    if (wasPlaying && IsShowing("Dungeon")) AdvanceTurn(!keysTaken);
}

void AdventureController::FloatNextBanner() {
    constexpr float BannerInterval = 0.25f;
    // The timer keeps falling below zero while no banner waits, so the first one after a lull
    // floats up at once and those behind it follow at least a quarter of a second apart.
    NextResourceBanner_ -= engine::Time::Delta();
    const Cell* cell = Player()->CurrentCell();
    if (NextResourceBanner_ > 0 || ResourceBanners.empty() || !cell) return;
    ViewEffects::FloatingResourceText(cell->Center + Vector3(0, 48, -128), ResourceBanners.front());
    ResourceBanners.pop_front();
    NextResourceBanner_ = BannerInterval;
}

void AdventureController::AdvanceTurn(bool keysReachGame) {
    if (ActionQueue.empty()) return;
    Actor& actor = *ActionQueue.front();
    // A living actor that is still waiting holds up the whole queue; a dead one does not.
    if (!actor.Dead && actor.IsWaiting()) return;

    if (!actor.DoneWithTurn()) {
        if (!actor.IsPlayer() && !actor.HasRegisteredEvent("AITakeAction")) {
            actor.pPhysics()->SetbActed(true);  // a bystander, woken by a stray blow
        } else if (!actor.IsPlayer() || !actor.AllowedToAct()) {
            // A hero who is not allowed to act is also sent this event, in place of reading the
            // keys.
            actor.FireEvent("AITakeAction");
        } else if (!ItemQueue.empty()) {
            // One item is handed over per call, ahead of the keys, and the return keeps the hero's
            // turn open meanwhile.
            return HandOverNextItem();
        } else {
            Input_->ReadHeroKeys(keysReachGame);
        }
    }
    // A frozen hero's turn is passed on even when nothing was done in it.
    if (actor.DoneWithTurn() || (actor.IsPlayer() && actor.HasEffect<Frozen>())) PassTurn();
}

void AdventureController::HandOverNextItem() {
    const std::string loot = std::move(ItemQueue.front());
    ItemQueue.pop_front();
    MetricsManager::LogEvent("Loot:" + loot);
    // Loot is written as kind and name: "Consumable:Name" gives two pieces. An entry without a
    // colon has already left the queue and is dropped.
    const std::vector<std::string> pieces = engine::Split(loot, ':');
    if (pieces.size() < 2) return;
    const std::string& item = pieces[1];

    if (pieces[0] == "Consumable") {
        if (ItemSlot_.empty()) {
            SetItemSlot(item);
        } else {
            ViewUseItem& dialog = *Views->GetView<ViewUseItem>();
            dialog.SetItem(item);
            dialog.InventoryItem = false;
            Views->ShowViewAsPopup("UseItem");
        }
        if (Rules::GetGamestateInt("ConsumableTutorial") == 0) Rules::SetGamestateInt("ConsumableTutorial", 1);
    } else if (pieces[0] == "Equipment") {
        if (HasConflictingEquipment(item)) {
            Views->GetView<ViewPickGear>()->SetNewItem(item);
            Views->SetView("PickGear");
        } else {
            Equip(item, true);
        }
    }
}

// A practised thief strikes from hiding for free, and a hasted hero's steps are free.
bool AdventureController::HeroActsAgain() {
    constexpr int FreeAmbushLevel = 3;
    Actor& hero = *Player();
    ActorPhysics& body = *hero.pPhysics();

    // Anything but a move or a wait ends hiding, for any class; from level 3 of the ability the
    // action flag is cleared too, so the same turn goes on.
    if (hero.HasEffect<Hidden>() && !body.bMoved && !body.bWaited) {
        hero.RemoveEffect("Hidden");
        const BaseAdventuringAbility* hiding = PlayerClass->FindAbility("ThiefHideInShadows");
        if (hiding && hiding->Level >= FreeAmbushLevel) {
            body.SetbActed(false);
            return true;
        }
    }
    if (!hero.HasEffect<Hasted>()) return false;
    const bool stepped = body.bMoved && !body.bWaited;
    // Cleared after `stepped` is read from them. An action that was not a step returns false and
    // the turn passes as usual.
    ClearTurnFlags(hero);
    if (stepped) {
        // A free step skips PassTurn's change of actor, so the effects are ticked here.
        hero.TickEffects();
        DungeonView().UpdateMinimap();
    }
    return stepped;
}

void AdventureController::PassTurn() {
    Actor& finished = *ActionQueue.front();
    // Fired before HeroActsAgain is asked, so listeners also hear it after a free step or ambush.
    finished.FireEvent("EndTurn");
    if (finished.IsPlayer() && HeroActsAgain()) return;

    ActionQueue.pop_front();
    if (!finished.Dead) ActionQueue.push_back(&finished);
    if (ActionQueue.empty()) return;
    // Each stunned actor at the front pays one point and goes to the back. With A at 1 and B at 0,
    // A drops to 0 and B begins. If all are stunned the queue goes round until one reaches the
    // front with none left.
    while (ActionQueue.front()->pPhysics()->Stun > 0) {
        --ActionQueue.front()->pPhysics()->Stun;
        std::ranges::rotate(ActionQueue, ActionQueue.begin() + 1);
    }
    BeginTurnOf(*ActionQueue.front());
}

void AdventureController::BeginTurnOf(Actor& actor) {
    ClearTurnFlags(actor);
    actor.FireEvent("BeforeBeginTurn");
    if (actor.IsPlayer()) AnnounceHeroTurn(*CurrentMap);
    // An actor that died of the events above gets no BeginTurn.
    if (actor.Dead) return;

    if (const Cell* cell = actor.CurrentCell()) {
        // Walks a copy, as a handler may change who stands in the cell.
        for (Actor* occupant : std::vector(cell->Actors))
            occupant->FireEvent("ActorBeginingTurnInCell", "Actor", actor);
    }
    actor.FireEvent("BeginTurn");
    if (actor.IsPlayer()) BeginHeroTurn();
}

void AdventureController::BeginHeroTurn() {
    RewardKillStreaks();
    if (SelectedAbility_) SelectedAbility_->BeginTurn();
    // Counts the hero's turns, not those of other actors; free steps do not come through here.
    ++CurrentTurn;
    if (const Cell* cell = Player()->CurrentCell()) NoticeFightersAround(*cell);
    DungeonView().UpdateMinimap();
}

}  // namespace QuillonAdventures
