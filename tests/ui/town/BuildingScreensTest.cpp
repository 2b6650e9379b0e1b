/*
 * Drives the screens opened from the town's buildings: running a job, placing or moving a
 * building, and the wording of a quest's reward. The job screens take their subject from shared
 * state, the town's LastMenuActor and the static JobCommand, which must be set before they open.
 * Placing goes through PlaceBuildingView, which holds the lifted building until it is confirmed,
 * cancelled or left. Results are read back from Rules, JobController and the map.
 */
#include "core/Actor.h"
#include "town/jobs/JobController.h"
#include "town/map/TownCell.h"
#include "ui/framework/views/Dialogs.h"
#include "ui/town/JobDialogView.h"
#include "ui/town/PlaceBuildingView.h"
#include "ui/town/QuestCompleteView.h"
#include "ui/town/TownScreenTest.h"

namespace QuillonAdventures {
namespace {

class BuildingScreensTest : public TownScreenTest {
protected:
    // Fills in the view before showing it, so that it opens with its building already known.
    // Moving is true for a building that has a place to return to and false for a new one. The
    // building stays the town's; the view only points at it.
    static PlaceBuildingView& Lift(Actor& building, bool moving) {
        auto& view = *ViewManager::Manager->GetView<PlaceBuildingView>();
        view.BuildingToPlace = &building;
        view.Moving = moving;
        ViewManager::Manager->SetView("PlaceBuilding");
        return view;
    }
};

// Starting takes all 150 gold. One press on "Hurry" does not finish the job; the second does,
// bringing the jewels from 3 to 1 and "Collect" onto the screen.
TEST_F(BuildingScreensTest, AJobIsStartedHurriedAndCollected) {
    Rules::SetResource("Gold", 150);
    Rules::SetResource("Jewel", 3);
    Open("Town");
    TownController::Instance->LastMenuActor = &TownBuilding("Farm");
    JobDialogView::JobCommand = "Command:Job-Farm1";
    Open("JobDialog");

    game.Press("Start");
    EXPECT_EQ(Rules::GetResource("Gold"), 0);
    game.Press("Hurry");
    EXPECT_FALSE(game.FindControl("Collect"));
    game.Press("Hurry");
    EXPECT_EQ(Rules::GetResource("Jewel"), 1);
    game.Press("Collect");
    EXPECT_FALSE(JobController::IsAnyJobRunning("Farm1"));
}

// A quick second A, meant for the building's menu that opened the screen, spends nothing; nor does one meant for
// "Start" stop the job that it started. A deliberate A, once the buttons have stood a moment, does.
class JobByPadTest : public TownScreenTest {
protected:
    JobByPadTest() : TownScreenTest({.Input = Playtest::InputKind::Pad}) {}
};

TEST_F(JobByPadTest, OnlyADeliberateAStartsOrStopsAJob) {
    const std::string padA = "JoystickButton0";
    const float settles = ViewGenericYesNo::SettleSeconds;
    Rules::SetResource("Gold", 150);
    Open("Town");
    TownController::Instance->LastMenuActor = &TownBuilding("Farm");
    JobDialogView::JobCommand = "Command:Job-Farm1";
    Open("JobDialog");

    // A tenth of a second stands for a hasty second press, which has to come before the buttons
    // have settled.
    game.Wait(0.1f);
    game.PressInput(padA);
    EXPECT_EQ(Rules::GetResource("Gold"), 150);
    game.Wait(settles);
    game.PressInput(padA);
    EXPECT_EQ(Rules::GetResource("Gold"), 0);
    game.Wait(0.1f);
    game.PressInput(padA);  // on "Stop", now first
    EXPECT_TRUE(JobController::IsAnyJobRunning("Farm1"));
    // The wait is repeated because the buttons changed when the job started, and the new ones have
    // to settle in their turn.
    game.Wait(settles);
    game.PressInput(padA);
    EXPECT_FALSE(JobController::IsAnyJobRunning("Farm1"));
}

TEST_F(BuildingScreensTest, AScreenWithoutItsBuildingOrJobReturnsToTheTown) {
    for (const auto view : {"BuildingInfo", "JobDialog", "BuildingDetails", "ClassDetails"}) {
        Open(view);
        EXPECT_EQ(game.ViewID(), "Town") << view;
    }
    // Now the building is there and only the job is unknown, so the second reason for going back
    // is tested by itself.
    TownController::Instance->LastMenuActor = &TownBuilding("Farm");
    JobDialogView::JobCommand = "Command:Job-Juggling";
    Open("JobDialog");
    EXPECT_EQ(game.ViewID(), "Town");
}

TEST_F(BuildingScreensTest, AMoveIsRefusedOntoANeighbourAndCanBeCancelled) {
    Open("Decorate");
    Actor& farm = TownBuilding("Farm");
    // Noted before the farm is lifted, as both the cancelled and the completed move are measured
    // from it.
    TownCell* const home = TownCell::Of(farm);
    auto& view = Lift(farm, true);
    EXPECT_TRUE(view.bPlaceOK);

    // The cottage stands to the west.
    for (int step = 0; step < 6 && view.bPlaceOK; ++step) view.OnUINavigate(step % 2 ? "West" : "North");
    // The steps above go north and west in turn until a cell is refused. Had none been refused,
    // "BuildOk" would be accepted here and the next check would fail.
    game.Press("BuildOk");
    EXPECT_EQ(game.ViewID(), "PlaceBuilding");
    game.Press("BuildCancel");
    EXPECT_EQ(TownCell::Of(farm), home);

    Lift(farm, true).OnUINavigate("South");
    game.Press("BuildOk");
    // One press south on the screen moves the building one cell along the map's "SE" direction.
    EXPECT_EQ(TownCell::Of(farm), home->GetIsoCellFromDirection("SE"));
}

TEST_F(BuildingScreensTest, LeavingThrowsANewBuildingAway) {
    Open("Decorate");
    TownController::Instance->BuildBuilding("Oak", 12, 12, false, false);
    Actor& oak = *TownController::Instance->BuildingMap.At("Oak").back();
    Lift(oak, false);
    Open("Town");
    // The oak was never confirmed, so leaving must both destroy it and keep it out of the saved
    // list of buildings, or it would return with the next load.
    EXPECT_TRUE(oak.bDestroyed);
    EXPECT_THAT(Rules::GetGamestateString("Buildings"), testing::Not(testing::HasSubstr(",12.12.Oak.")));
}

// The gold in the second reward adds no amount to the text, and a single jewel takes the singular.
TEST(QuestCompleteViewTest, NamesOnlyTheJewelsOfAReward) {
    EXPECT_EQ(QuestCompleteView::FormatAward("Jewel:1"), "1 jewel");
    EXPECT_EQ(QuestCompleteView::FormatAward("Jewel:5,Gold:9,Jewel:2"), "5 jewels,  and 2 jewels");
}

}  // namespace

}  // namespace QuillonAdventures
