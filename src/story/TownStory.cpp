/*
 * Tells the campaign as a table of beats, each tied to a stage number that is kept in the game
 * state. UpdateTutorial looks for the beat of the saved stage and hands it to Try, which puts up
 * its arrows, checks its condition and view, runs its steps and then saves the next stage. The
 * small functions that return an Action or a Condition only build closures for the table; nothing
 * in them runs until Try calls it. TownController::Instance and its Views must exist before a beat
 * is tried.
 */
#include "story/TownStory.h"

#include <functional>

#include "core/Actor.h"
#include "core/Rules.h"
#include "frontend/Platform.h"
#include "presentation/SoundManager.h"
#include "presentation/ViewEffects.h"
#include "story/TutorialArrow.h"
#include "town/TownController.h"
#include "town/quests/QuestManager.h"
#include "ui/framework/ViewManager.h"
#include "ui/framework/views/ViewFadeToBlack.h"
#include "ui/store/ShopView.h"

namespace QuillonAdventures {
namespace TownStory {
namespace {

using Condition = std::function<bool()>;
using enum TutorialArrow::Pointing;

constexpr std::string_view StageKey = "TownTutorialStage";
constexpr std::string_view OnMap = "WorldMap", InTown = "Town", InShop = "Shop", Anywhere = "";
constexpr std::string_view EndingPicture = "SepiaAtlas,end_dialog_bg_large";

// An arrow at a control, for as long as a stage lasts and the control's view is current.
struct Signpost {
    // Identifies the arrow when it is moved or removed, so beats that reuse a signpost, as many do
    // with "TT1", refer to the same arrow.
    std::string Name;
    std::string_view View;
    std::string Control;  // a path; one that ends in a comma means that control's first child
    Vector3 Offset;
    TutorialArrow::Pointing Pointing;
};

// One stage of the story. It fires when its view is current and its condition, if any, holds.
struct Beat {
    int Stage;
    std::string_view View;
    std::vector<Action> Then;
    Condition Once;
    std::vector<Signpost> Signposts;
    // By default the saved number plus one. A beat that names its own stage here is not moved on
    // by Try, so its steps have to do that.
    int Next = TownController::FollowingStage;
};

TownController& Town() { return *TownController::Instance; }
ViewManager& Views() { return *Town().Views; }

// Runs in every frame while the stage lasts, so an arrow goes when its view is left and comes back
// when the view does. A control that is not found leaves things as they are until a later frame.
void Point(const Signpost& signpost) {
    if (!Views().IsCurrent(signpost.View)) return TownController::DestroyTutorialArrow(signpost.Name);
    // The trailing comma is cut off before the search: "Button:Equipment," has 17 characters, so
    // the first 16 are looked up, and the comma then selects GetRoot() of what was found.
    const std::string_view path = signpost.Control;
    const ViewControl* control =
        Views().CurrentView->Panel->FindPath(path.substr(0, path.size() - path.ends_with(',')));
    if (control && path.ends_with(',')) control = control->GetRoot();
    if (control) {
        TownController::CreateTutorialArrow(signpost.Name, signpost.View, control, signpost.Offset,
                                            signpost.Pointing == UpRight);
    }
}

// A dialog that is missing must not hold up the story.
void Play(std::string_view dialog, const Action& after = {}) {
    if (!engine::Guarded("", [&] { Views().QuickChat(dialog, after); }) && after) after();
}

// The closure copies the view of the name, not its text, so the name must outlive the table. The
// string literals used here do; a temporary string would not. The same holds for Give, Complete,
// Won and ShopTabIs.
Action Chat(std::string_view dialog, Action after = {}) {
    return [=] { Play(dialog, after); };
}

Action Give(std::string_view quest) {
    return [=] { QuestManager::AddQuest(quest); };
}

// Calls the map's EnterView without switching to it, so a beat can also use this from another
// view, as stage 61 does from the town.
void RefreshMap() { Views()[OnMap].EnterView(); }

void ReenterMap() { Views().SetView(OnMap); }

Action Complete(std::string_view quest) {
    return [=] { QuestManager::CompleteQuest(quest); };
}

Condition Won(std::string_view dungeon) {
    return [=] { return Rules::WonDungeonOnAnyLevel(dungeon); };
}

Condition ShopTabIs(std::string_view tab) {
    return [=] { return ShopView::Tab == tab; };
}

// Never holds the beat up: it is asked in every frame, so the tour begins on the first tab.
bool ShopOpensOnSkills() {
    // Try asks the condition before it looks at the view, so during stage 12 the tab is set in
    // every frame, even before the shop is opened.
    ShopView::Tab = "Skills";
    return true;
}

// A beat without steps that just waits for the chest: with "Woods1" it points at
// "Woods1,Icon,Chest" on the map and moves on once "Woods1_MegaChest" is not 0. The closure holds
// its own copy of the dungeon's name, so it may outlast the argument.
Beat MegaChest(int stage, const std::string& dungeon, const std::string& arrow) {
    return {.Stage = stage,
            .View = Anywhere,
            .Once = [=] { return Rules::GetGamestateInt(dungeon + "_MegaChest") != 0; },
            .Signposts = {{arrow, OnMap, dungeon + ",Icon,Chest", {-20, -60, -5}, UpRight}}};
}

bool HasClassBuilding() { return Town().FindBuilding("Forge") || Town().FindBuilding("Woodmill"); }

void WelcomeFirstClass() {
    // The Forge is asked for first, so the warrior's greeting is played if both buildings stand.
    Play(Town().FindBuilding("Forge") ? "TownTutorial_IckReturn3_Warrior" : "TownTutorial_IckReturn3_Archer");
}

// Returns null when no villager was added; the sound has been played by then, and callers that go
// on to use the newcomer must check.
Actor* Arrive(std::string_view villager, std::string_view sound) {
    SoundManager::PlaySound(sound);
    Actor* newcomer = Town().AddVillager(villager);
    if (newcomer) newcomer->CenterCamera();
    return newcomer;
}

void SpencerArrives() {
    if (Actor* spencer = Arrive("TownSlime", "squish")) ViewEffects::Bloodsplatter(*spencer);
}

void MistiArrives() { Arrive("TownWisp", "wispappear"); }

void YuleGuestArrives() {
    if (Rules::IsChristmas()) Town().AddVillager("TownPinkWisp");
}

void LookAtSpencer() {
    if (const Actor* spencer = Town().FindVillager("TownSlime")) spencer->CenterCamera();
}

void ShowEndingPicture(float fadeSeconds, Action after) {
    Views().GetView<ViewFadeToBlack>()->Show(std::move(after), fadeSeconds, EndingPicture);
}

void DrawTheCurtains() {
    ViewEffects::CloseCurtains([] {
        Views().SetView(OnMap);
        ViewEffects::OpenCurtains(0);
    });
}

void RollCredits() {
    constexpr float NoFade = -1;
    ViewFadeToBlack::bSkipUnload = true;
    // ShowTheEnd and this function save the new stages themselves, because the ending beat names
    // itself as its next one and Try leaves its number alone.
    TownController::NextTutorialStage();
    Views().SetView(InTown);
    ShowEndingPicture(NoFade, Chat("Credits", DrawTheCurtains));
}

void ShowTheEnd() {
    constexpr float SecondsToCredits = 12, TitleScale = 2;
    ViewEffects::SweepText("The End", SecondsToCredits, TitleScale);
    TownController::NextTutorialStage();
    // The delay equals the time given to the title, so a change to the constant keeps the two
    // together.
    Views().CurrentView->After(SecondsToCredits, RollCredits);
}

void BeginEnding() { ShowEndingPicture(3, Chat("PostUkku", ShowTheEnd)); }

// Saves hold these numbers and other code compares with them, so they never change. Later insertions are negative.
std::vector<Beat> Campaign() {
    // Signposts that several stages share. A stage may list a whole route: in stage 12 the map
    // shows the arrow to the town and the town shows the one to the shop, since each stands in its
    // own view only.
    const Signpost toTown{"TT1", OnMap, "MapReturnButton", {-60, -30, -5}, UpRight};
    const Signpost toMap{"TT2", InTown, "MapButton", {-60, -30, -5}, UpRight};
    const Signpost toShop{"TT12", InTown, "ShopButton,Image", {20, -40, -5}, UpLeft};
    const Signpost toEquipment{"TT13", InShop, "Button:Equipment,", {20, -40, -5}, UpLeft};
    const Signpost toConsumables{"TT14", InShop, "Button:Consumables,", {20, -40, -5}, UpLeft};
    // The order of rows matters, as UpdateTutorial passes over them once per frame from top to
    // bottom. An inserted beat stands right after the one that leads to it, so -4000 can follow 4
    // in the same frame; placed above it, it would wait for the next frame. Row 37 has neither
    // view, condition nor steps and is passed at once, while 66 only waits for the town.
    return {
        {0, Anywhere, {Chat("Quest0-0")}},
        {1, InTown, {Chat("Quest0-1")}, {}, {toTown}},
        {2, OnMap, {Chat("TownTutorialIcky1", ReenterMap)}, {}, {toMap}},
        {3, OnMap, {Chat("TownTutorialIcky2")}},
        {4, OnMap, {Give("POBB1")}, {}, {}, -4000},
        {-4000, "PickEquipment", {Chat("TownTutorialIcky3")}, {}, {}, 5},
        {5, OnMap, {Chat("TownTutorial_IckReturn1")}, Won("Woods1")},
        {6, OnMap, {Complete("POBB1"), RefreshMap}},
        {7, OnMap, {Chat("TownTutorial_IckReturn2")}},
        MegaChest(8, "Woods1", "TT8"),
        {9, InTown, {WelcomeFirstClass}, HasClassBuilding, {}, -9000},
        {-9000, InTown, {Chat("TownTutorial_IckReturn4")}, {}, {}, 10},
        {10, InTown, {SpencerArrives, Chat("TownTutorial_IckReturn5")}},
        {11, InTown, {Chat("TownTutorial_Spencer1")}},
        {12, InShop, {Chat("TownTutorial_Spencer2")}, ShopOpensOnSkills, {toTown, toShop}},
        {13, InShop, {Chat("TownTutorial_Spencer3")}, ShopTabIs("Equipment"), {toTown, toShop, toEquipment}},
        {14,
         InShop,
         {Chat("TownTutorial_Spencer4"), YuleGuestArrives},
         ShopTabIs("Consumables"),
         {toTown, toShop, toConsumables}},

        {15, OnMap, {Chat("TownTutorial_PreGoat1", ReenterMap)}},
        {16, OnMap, {Chat("TownTutorial_PreGoat2")}},
        {17, OnMap, {Give("Goat1")}},
        {18, OnMap, {Chat("AfterTownTutorial_PostGoat")}, Won("Woods2")},
        {19, OnMap, {Complete("Goat1"), RefreshMap}},
        {20, OnMap, {Chat("AfterTownTutorial_PostGoat2")}},
        MegaChest(21, "Woods2", "TT20"),
        {22, InTown, {Chat("AfterTownTutorial_PostGoat3", LookAtSpencer)}},

        {23, OnMap, {Chat("PreBigTree1")}},
        {24, OnMap, {Give("Tree1")}},
        {25, OnMap, {Chat("PostBigTree1")}, Won("Woods3")},
        {26, OnMap, {Complete("Tree1"), RefreshMap}, {}, {}, -27},
        {-27, OnMap, {Chat("PostBigTree1a")}, {}, {}, 27},
        MegaChest(27, "Woods3", "TT25"),
        {28, InTown, {Chat("PostBigTree2")}},

        {29, OnMap, {Chat("PreBloatedGrotto1")}},
        {30, OnMap, {Give("Swamp1")}},
        {31, OnMap, {Chat("PostBloatedGrotto1")}, Won("Swamp1")},
        {32, OnMap, {Complete("Swamp1"), RefreshMap}},
        {33, OnMap, {Chat("PostBloatedGrotto1a")}},
        MegaChest(34, "Swamp1", "TT34"),
        {35, InTown, {Chat("PostBloatedGrotto2")}},

        {36, OnMap, {Chat("PreHakki1")}},
        {37, Anywhere},
        {38, OnMap, {Chat("PreHakki2")}},
        {39, OnMap, {Give("Swamp2")}},
        {40, OnMap, {Chat("PostHakki1")}, Won("Swamp2")},
        {41, OnMap, {Complete("Swamp2"), RefreshMap}},
        {42, OnMap, {Chat("PostHakki2")}},
        MegaChest(43, "Swamp2", "TT43"),
        {44, InTown, {Chat("PostHakki3")}},
        {45, InTown, {MistiArrives, Chat("MeetMisti")}},

        {46, OnMap, {Chat("PreIgnis1"), Give("Swamp3")}},
        {47, OnMap, {Chat("PostIgnis1")}, Won("Swamp3")},
        {48, OnMap, {Complete("Swamp3"), RefreshMap}},
        {49, OnMap, {Chat("PostIgnis2")}},
        MegaChest(50, "Swamp3", "TT50"),
        {51, InTown, {Chat("PostIgnis3")}},

        {52, OnMap, {Chat("PreEnsi"), Give("Hills1")}},
        {53, OnMap, {Chat("PostEnsi1")}, Won("Hills1")},
        {54, OnMap, {Complete("Hills1"), RefreshMap}},
        {55, OnMap, {Chat("PostEnsi2")}},
        MegaChest(56, "Hills1", "TT55"),
        {57, InTown, {Chat("PostEnsi3", Chat("SpencerPostEnsi1"))}},

        {58, OnMap, {Chat("PreTheFloatingIsles"), Give("Hills2")}},
        {59, OnMap, {Chat("PostTheFloatingIsles1")}, Won("Hills2")},
        MegaChest(60, "Hills2", "TT55"),
        {61, InTown, {Complete("Hills2"), RefreshMap}, [] { return Town().FindBuilding("Tower") != nullptr; }},
        {62, InTown, {Chat("PostTheFloatingIsles2")}},

        {63, OnMap, {Chat("PreUppmas"), Give("Hills3")}},
        {64, OnMap, {Chat("PostUppmas1"), RefreshMap}, Won("Hills3")},
        MegaChest(65, "Hills3", "TT65"),
        {66, InTown},

        {67, OnMap, {Chat("PreUkku"), Give("Glacier1"), RefreshMap}},
        {68, OnMap, {Complete("Glacier1")}, Won("Ice1")},
        {69, OnMap, {Chat("SpencerEnd")}, Won("Ice1")},
        MegaChest(70, "Ice1", "TT69"),
        // A game that is left during the epilogue plays it again.
        {EndingStage, InTown, {BeginEnding}, {}, {}, EndingStage},
    };
}

void Try(const Beat& beat) {
    // Arrows come before the checks, since they lead the player to the view or the action that the
    // beat is still waiting for.
    for (const Signpost& signpost : beat.Signposts) Point(signpost);
    if (beat.Once && !beat.Once()) return;
    if (beat.View != Anywhere && !Views().IsCurrent(beat.View)) return;
    for (const Signpost& signpost : beat.Signposts) TownController::DestroyTutorialArrow(signpost.Name);
    // Each step has a guard of its own, so one that fails stops neither the steps after it nor the
    // change of stage.
    for (const Action& step : beat.Then) engine::Guarded("In the story: ", step);
    if (beat.Next != beat.Stage) TownController::NextTutorialStage(beat.Next);
}

}  // namespace
}  // namespace TownStory

int TownController::TutorialStage() { return Rules::GetGamestateInt(TownStory::StageKey, TutorialStartStage); }

void TownController::NextTutorialStage(int newStage) {
    // Counts on from the saved number, so 8 becomes 9. From -4000 it would reach -3999, which no
    // beat has; inserted beats therefore name their next stage.
    if (newStage == FollowingStage) newStage = TutorialStage() + 1;
    Log::Info("setting stage {}", newStage);
    Rules::SetGamestateInt(TownStory::StageKey, newStage);
    MetricsManager::LogEvent(fmt::format("Tutorials:TownTutorial:{}", newStage));
}

// Called again while the arrow stands, this moves it to the control's current position. Only the
// call that puts it up returns the object; later ones return an empty one, as does a call for a
// view that is not current.
engine::Object TownController::CreateTutorialArrow(std::string_view name, std::string_view view,
                                                   const ViewControl* element, Vector3 offset, bool bHflip) {
    if (!TownStory::Views().IsCurrent(view)) {
        DestroyTutorialArrow(name);
        return {};
    }
    // Kept at the control while it stands, since the town's screens slide their controls in.
    const bool made = !TutorialArrow::IsShown(name, TutorialArrow::TownFlags);
    // The view is laid out before the position is read, and only when the arrow is new. Whether it
    // is new has to be settled before Show, which sets the flag that IsShown reads.
    if (made) TownStory::Views()[view].InternalLayout();
    const Vector3 at = element ? element->Position() + offset : Vector3();
    TutorialArrow::Show(name, at, bHflip ? TutorialArrow::Pointing::UpRight : TutorialArrow::Pointing::UpLeft,
                        TutorialArrow::TownFlags);
    return made ? engine::Object::Find(name) : engine::Object();
}

void TownController::DestroyTutorialArrow(std::string_view name) {
    TutorialArrow::Remove(name, TutorialArrow::TownFlags);
}

bool TownStory::IsStage(int stage) {
    // Collected from the table once, so a new negative beat is accepted without a change here: -27
    // is a stage, -1 is not. Stages 72 and 73 have no beat but still count as valid.
    static const std::vector<int> inserted = [] {
        std::vector<int> stages;
        for (const Beat& beat : Campaign()) {
            if (beat.Stage < 0) stages.push_back(beat.Stage);
        }
        return stages;
    }();
    return (stage >= 0 && stage <= FinalStage) || std::ranges::count(inserted, stage) > 0;
}

// A beat that fires lets those after it have their turn in the same frame.
void TownController::UpdateTutorial() {
    static const std::vector<TownStory::Beat> campaign = TownStory::Campaign();
    int stage = TutorialStage();
    for (const TownStory::Beat& beat : campaign) {
        if (beat.Stage != stage) continue;
        TownStory::Try(beat);
        // Read again because Try may have saved a new number. Without this, a beat further down
        // could not fire in the same pass.
        stage = TutorialStage();
    }
}

}  // namespace QuillonAdventures
