/*
 * Walks the hero through a fixed chain of lessons, with stage_ as the record of how far they have
 * come. Update runs WatchStage in each frame for stages that wait on a screen, a look or an
 * upgrade, while FireEvent brings turn-bound stages to BeginTurn and the wait command to
 * BeforeWait. Both routes move on through NextStage, often from a callback handed to a dialog.
 * Arrows and hidden controls belong to the shared dungeon view, so a stage that puts one up relies
 * on a later step to take it down.
 */
#include "story/tutorials/Tutorial1Manager.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "dungeon/map/Cell.h"
#include "dungeon/map/FindPath.h"
#include "dungeon/run/ActorPhysics.h"
#include "dungeon/run/AdventureController.h"
#include "engine/render/Drawable.h"
#include "frontend/Platform.h"
#include "monsters/features/Chest.h"
#include "story/TutorialArrow.h"
#include "ui/dungeon/ViewDungeon.h"
#include "ui/framework/ViewManager.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

using enum Tutorial1Stage;
using enum TutorialArrow::Pointing;

// Indexed by the number of the stage, so the order must be that of Tutorial1Stage. The assert
// below checks the count alone: two swapped names would compile and log the wrong stage.
constexpr std::string_view StageNames[] = {"OpenText",        "LookingGlass0",   "LookingGlass1",  "LookingGlass2",
                                           "LookingGlass3",   "Dialog1",         "GoRight1",       "KillSlime1",
                                           "GoRight2",        "KillSlime2",      "WaitForLevelUp", "LookingGlass2_0",
                                           "LookingGlass2_2", "LookingGlass2_3", "GoRight3",       "WaitForChest",
                                           "WaitForEq",       "GoRight6",        "Wait",           "AfterWait",
                                           "EnterDoor",       "Ladeda"};
static_assert(std::size(StageNames) == static_cast<int>(Ladeda) + 1);

// An arrow is removed by the name it was shown under. Both looking lessons, LookingGlass2 with
// LookingGlass3 and LookingGlass2_2 with LookingGlass2_3, share this pair.
constexpr std::string_view LookButtonArrow = "LookingGlass1a", LookTargetArrow = "LookingGlass1b";
constexpr std::string_view InventoryArrow = "Tutorial2Arrow", WaitArrow = "Tutorial6bArrow";
constexpr int WaitingColumn = 17;

AdventureController& Run() { return *AdventureController::Controller(); }
ViewManager& Screens() { return *Run().Views; }
ViewDungeon& Hud() { return Run().DungeonView(); }

// Some layouts of the screen lack some of the controls.
void HideControls(std::initializer_list<std::string_view> ids, bool hidden = true) {
    for (const std::string_view id : ids) {
        if (Hud().HasChild(id)) Hud()[id].SetHidden(hidden);
    }
}

void HideWayEast(bool hidden = true) { HideControls({"ArrowE1", "ArrowE1Glow"}, hidden); }

void PointAtControl(std::string_view arrow, std::string_view control, Vector3 offset) {
    if (Hud().HasChild(control)) TutorialArrow::Show(arrow, Hud()[control].Position() + offset, UpRight);
}

void PointAtLookButton() { PointAtControl(LookButtonArrow, "Look", {-25, -42, -5}); }

// Takes the lowest-numbered button that exists and is not hidden: with Ability1Button hidden and
// Ability2Button showing, the second one's place is given. With none showing, the panel's own
// position stands in.
Vector3 FirstAbilityButton() {
    for (int i = 1; i <= 4; ++i) {
        const ViewControl* button = Hud().Panel->FindPath(fmt::format("AbilityPanel,Ability{}Button", i));
        if (button && !button->bHidden()) return button->Position();
    }
    return Hud().Panel->Position();
}

// Null counts as gone, so a foe that is not there cannot hold up KillSlime1, KillSlime2 or
// AfterWait.
bool IsGone(const Actor* actor) { return !actor || actor->Dead; }

bool IsOpened(const Actor* chest) { return chest && chest->HasPart<Chest>() && chest->GetPart<Chest>()->Opened; }

}  // namespace

REGISTER_PART(Tutorial1Manager);

void Tutorial1Manager::DestroyTutorialArrow(std::string_view name) { TutorialArrow::Remove(name); }

void Tutorial1Manager::Register(Actor& owner) {
    owner.RegisterPartEvent(*this, "BeforeWait");
    owner.RegisterPartEvent(*this, "BeginTurn");
    Screens().SetView("Blank");
}

bool Tutorial1Manager::FireEvent(ActorEvent& event) {
    if (event.ID == "BeginTurn") BeginTurn();
    // Events other than BeforeWait are answered with true. For BeforeWait the lesson decides, and
    // false refuses the wait.
    return event.ID != "BeforeWait" || BeforeWait();
}

void Tutorial1Manager::SetStage(Tutorial1Stage stage) {
    stage_ = stage;
    const std::string_view name = StageNames[static_cast<int>(stage)];
    MetricsManager::LogEvent(fmt::format("Tutorials:Tutorial1:{}", name));
    Log::Info("SETSTAGE:{}", name);

    if (stage == OpenText) {
        // NextStage never leads to OpenText and stage_ merely starts there, so these are hidden
        // only for a caller that sets the stage by name.
        HideControls({"ArrowN1", "ArrowN1Glow", "ArrowS1", "ArrowS1Glow", "ArrowW1", "ArrowW1Glow", "ItemButton",
                      "Minimap", "AbilityPanel"});
    } else if (stage == WaitForEq || stage == Wait) {
        HideWayEast();
    } else if (stage == AfterWait || stage == EnterDoor) {
        // From AfterWait on the hero is no longer led east: the glows go out and the four plain
        // arrows come back.
        HideControls({"ArrowE1Glow", "ArrowN1Glow", "ArrowS1Glow", "ArrowW1Glow"});
        HideControls({"ArrowE1", "ArrowN1", "ArrowS1", "ArrowW1"}, false);
    }
}

void Tutorial1Manager::NextStage() {
    // Counts on the enumerators being in lesson order. Ladeda must not be advanced, as no name
    // follows it.
    SetStage(static_cast<Tutorial1Stage>(static_cast<int>(stage_) + 1));
    // Running the new stage at once lets stages chain in one call: after WaitForLevelUp's dialog,
    // LookingGlass2_0 clears its flag and LookingGlass2_2 has its first look at the arrows before
    // this returns.
    WatchStage();
}

// A lesson whose dialog cannot be shown is logged once and passed over, instead of being asked for in every frame.
void Tutorial1Manager::ChatThen(std::string_view dialog, engine::Action then) {
    if (!engine::Guarded("", [&] { Screens().ShowChat(dialog, then); })) then();
}

void Tutorial1Manager::ChatThenNextStage(std::string_view dialog) {
    ChatThen(dialog, [this] { NextStage(); });
}

void Tutorial1Manager::ChatThenLeadTo(std::string_view dialog, const Actor* target, std::string_view logLine) {
    // The callback copies the view and the pointer but not the text, so logLine must outlive the
    // dialog, as the callers' literals do. Track comes after NextStage, so its glow is set last.
    Screens().ShowChat(dialog, [=, this] {
        NextStage();
        Log::Info("{}", logLine);
        Track(target);
    });
}

void Tutorial1Manager::Update() {
    if (!AdventureController::Controller()) return;
    if (!Screens().IsCurrent("Dungeon")) Hud()["Health"].Update();
    verse_.Update();
    WatchStage();
    TintWaitButton();
}

// What a stage does in every frame. BeginTurn has the rest.
void Tutorial1Manager::WatchStage() {
    switch (stage_) {
        case OpenText:
            HideWayEast();
            // The set-up ends by showing the controls, which would work unseen beneath the verse.
            if (Screens().IsCurrent("Dungeon")) Screens().SetView("Blank");
            // BeginTurn builds the verse, so the stage holds until the hero's first turn has
            // begun.
            if (!verse_.IsBuilt() || !verse_.IsOver()) break;
            Screens().SetView("Dungeon");
            return NextStage();
        case LookingGlass0:
            return ChatThen("Tutorial1", [this] {
                verse_.LiftBlackBackground();
                NextStage();
            });
        case LookingGlass1: return ChatThenNextStage("Tutorial1_1");
        case LookingGlass2: {
            const Vector3 sheep = IsGone(Sheep) ? Vector3() : Sheep->CurrentCell()->Center;
            if (TeachLooking(sheep + Vector3(0, -20, -200), engine::Contains(Hud().Details, "sheep"))) NextStage();
            break;
        }
        case LookingGlass3:
            // The stage is now Dialog1, which BeginTurn serves and WatchStage does not; passing
            // the turn lets the next one begin and open it.
            if (TeachPuttingGlassAway()) Pass();
            break;
        case WaitForLevelUp:
            HideWayEast();
            // Three things must hold: level 2 reached, no upgrade point left to spend, and the
            // dungeon back on the screen. At level 2 with one point left the stage goes on
            // waiting.
            if (Run().Level < 2 || Run().UpgradePoints > 0 || !Screens().IsCurrent("Dungeon")) break;
            return ChatThenNextStage("Tutorial1_3b");
        case LookingGlass2_0: ViewDungeon::bLookedAtAbility = false; return NextStage();
        case LookingGlass2_2:
            HideWayEast();
            if (TeachLooking(FirstAbilityButton() + Vector3(25, -32, -1), ViewDungeon::bLookedAtAbility)) NextStage();
            break;
        case LookingGlass2_3:
            HideWayEast();
            if (!TeachPuttingGlassAway()) break;
            Pass();
            return Screens().ShowChat("Tutorial1_3c");
        case WaitForChest: return WatchChest();
        case WaitForEq: return WatchInventory();
        case GoRight6:
            if (ParentObject().CurrentCell()->x == WaitingColumn) HideWayEast();
            break;
        case Wait: return HideControls({"ArrowE1Glow"});
        default: break;
    }
}

// Points at the Look button until the glass is out, and then at the target. True when the lesson is learnt.
// Away from the dungeon's screen the target keeps its arrow, so that it is still marked on the way back.
bool Tutorial1Manager::TeachLooking(Vector3 target, bool looked) {
    if (looked || !Screens().IsCurrent("Dungeon") || Hud().bTapLooking()) {
        TutorialArrow::Remove(LookButtonArrow);
    } else {
        PointAtLookButton();
    }
    // In the dungeon the two arrows take turns: glass away leaves the one at the Look button,
    // glass out the one at the target. On another screen neither branch applies until the look has
    // been made, and the target's arrow is left as it was.
    if (looked || (Screens().IsCurrent("Dungeon") && !Hud().bTapLooking())) {
        TutorialArrow::Remove(LookTargetArrow);
    } else if (Screens().IsCurrent("Dungeon")) {
        TutorialArrow::Show(LookTargetArrow, target, UpLeft);
    }
    return looked;
}

// True when it has moved on to the next stage.
bool Tutorial1Manager::TeachPuttingGlassAway() {
    const bool playing = Screens().IsCurrent("Dungeon");
    if (playing && Hud().bDragLooking()) return false;
    if (playing && Hud().bTapLooking()) {
        PointAtLookButton();
        return false;
    }
    TutorialArrow::Remove(LookButtonArrow);
    if (!playing) return false;
    HideWayEast(false);
    NextStage();
    return true;
}

void Tutorial1Manager::WatchChest() {
    if (!IsOpened(TutorialChest)) return;
    HideWayEast();
    const bool picked = PickEquipmentView::Weapon == "Pitchfork_Flaming" || Rules::GetGamestateInt("PickedItem") == 1;
    if (!picked || !Screens().IsCurrent("Dungeon")) return;
    NextStage();
    Screens().ShowChat("Tutorial1_4b", [] { PointAtControl(InventoryArrow, "Inv", {-30, -45, -5}); });
}

void Tutorial1Manager::WatchInventory() {
    HideWayEast();
    if (Screens().IsCurrent("Inventory")) {
        TutorialArrow::Remove(InventoryArrow);
        sawInventory_ = true;
    }
    // The visit is remembered because the two screens are current in different frames: first
    // Inventory, then Dungeon again. Neither alone ends the stage.
    if (!sawInventory_ || !Screens().IsCurrent("Dungeon")) return;
    NextStage();
    Screens().QuickChat("Tutorial1_4b2", [] { HideWayEast(false); });
}

void Tutorial1Manager::TintWaitButton() const {
    if (stage_ > AfterWait) return;
    for (const std::string_view path : {"Wait", "Wait,_InputHotkey"}) {
        const ViewControl* control = Hud().Panel->FindPath(path);
        const engine::Object face = control ? control->Elements.Get("ButtonFace") : engine::Object();
        if (auto* picture = face ? face.Get<engine::Drawable>() : nullptr) {
            // Clear up to GoRight6, then white in Wait and AfterWait while the control is enabled.
            // Later stages return above, so the last colour stays.
            picture->SetColor(stage_ >= Wait && control->bEnabled ? Colors::White : Colors::Clear);
        }
    }
}

void Tutorial1Manager::BeginTurn() {
    // Builds the verse once, at the first turn, before the stage's own work: x and y come from the
    // camera, and the depth is the camera's z plus that of LevelText.
    if (!verse_.IsBuilt())
        verse_.CreateAFancyBackground(engine::Camera::Interface().Owner().Position() +
                                      Vector3(0, 0, Run().LevelText.Position().z));
    switch (stage_) {
        case OpenText: return Pass();
        case Dialog1: return ChatThenLeadTo("Tutorial1_1a", Sheep, "Right arrow glow start");
        case GoRight1:
        case GoRight2:
        case GoRight3: return MeetNeighbours();
        case GoRight6:
            MeetNeighbours();
            if (ParentObject().CurrentCell()->x == WaitingColumn) TeachWaiting();
            break;
        case KillSlime1:
            if (!IsGone(Slime1)) return Track(Slime1);
            NextStage();
            return Screens().ShowChat("Tutorial1_2b");
        case KillSlime2: return IsGone(Slime2) ? NextStage() : Track(Slime2);
        case AfterWait:
            if (!IsGone(Slime1b)) break;
            Screens().QuickChat("Tutorial1_4c");
            return NextStage();
        case EnterDoor:
            if (!Door || !Door->CurrentCell()->IsVisible()) break;
            Screens().ShowChat("Tutorial1_5");
            ParentObject().DelayInput = 2;
            return NextStage();
        default: break;
    }
}

void Tutorial1Manager::MeetNeighbours() {
    if (Sheep) Track(Sheep);
    // What stands next to the hero picks the dialog, but the step is one stage on in each case.
    // The level must therefore bring slime 1 in GoRight1, slime 2 in GoRight2 and the chest in
    // GoRight3 for stage and target to agree.
    for (const Cell* neighbour : ParentObject().CurrentCell()->GetAdjacentCells()) {
        if (neighbour->HasActor("TutorialChest") && !IsOpened(TutorialChest)) {
            ChatThenLeadTo("Tutorial1_4", TutorialChest, "Open Chest Start");
        } else if (neighbour->HasActor("TutorialSlime1")) {
            ChatThenLeadTo("Tutorial1_2", Slime1, "Kill Slime Start");
        } else if (neighbour->HasActor("TutorialSlime2")) {
            Screens().ShowChat("Tutorial1_3", {}, [this] {
                Log::Info("Kill Slime Start");
                NextStage();
            });
        }
    }
}

void Tutorial1Manager::TeachWaiting() {
    NextStage();
    Screens().ShowChat("Tutorial1_4b3Mobile", {}, [] { PointAtControl(WaitArrow, "Wait", {-20, -45, -5}); });
}

bool Tutorial1Manager::BeforeWait() {
    if (stage_ == Wait) {
        TutorialArrow::Remove(WaitArrow);
        NextStage();
    }
    // Read after the step above: in GoRight6 this is false, while in Wait the stage has just
    // become AfterWait, so it is true and stays true later.
    return stage_ > Wait;
}

void Tutorial1Manager::Pass() const { ParentObject().pPhysics()->SetbActed(true); }

// The hallway runs east, so that is the arrow that glows while there is a way to the target.
void Tutorial1Manager::Track(const Actor* target) const {
    // A null target leaves no goal, and without a goal or a path the glow is not sent east.
    Cell* goal = target ? target->CurrentCell() : nullptr;
    const bool reachable =
        goal && FindPath(*ParentObject().CurrentCell(), *goal, &ParentObject(), {.Unlimited = true}).bFound;
    Hud().GlowDirection(reachable ? "E" : "");
}

}  // namespace QuillonAdventures
