/*
 * Exercises the town screen's controller: panning and zooming the camera, finding the building
 * under a point, carrying out menu commands, and answering clicks on buildings. Input comes in as
 * simulated drags and taps or as direct calls on Town(), and the results are read from the camera,
 * the view on show and the resources. Several tests share static state such as
 * PickEquipmentView::Dungeon, so the order of assignments and commands in them counts.
 */
#include "core/Ticks.h"
#include "town/TownTest.h"
#include "ui/town/PickEquipmentView.h"

namespace QuillonAdventures {
namespace {

using TownControllerTest = TownTest;

TEST_F(TownControllerTest, TheCameraStaysOverTheTown) {
    const engine::Camera& camera = TownController::MainCamera();
    // More dragging than the town is large, so the camera must have been stopped at its upper
    // right limit by the end.
    for (int i = 0; i < 3; ++i) game.Drag({900, 600}, {300, 200});
    EXPECT_NEAR(camera.VisibleArea().Max().x, 1824, 0.01);
    EXPECT_NEAR(camera.VisibleArea().Max().y, 960, 0.01);
    // Far beyond the range of the zoom: the size is held at 192 going in and, further down, at 384
    // going out.
    Town().OnGesturePinchMove({}, {}, 1000);
    EXPECT_EQ(camera.Size, 192);
    // The way now leads from one corner to the opposite one in the closest zoom, hence more drags
    // than before. Zooming out in that corner widens the view past the edge, and the camera has to
    // be pushed back to 0 and 16.
    for (int i = 0; i < 7; ++i) game.Drag({300, 200}, {900, 600});
    Town().OnGesturePinchMove({}, {}, -1000);
    game.Step();
    EXPECT_EQ(camera.Size, 384);
    EXPECT_NEAR(camera.VisibleArea().x, 0, 0.01);
    EXPECT_NEAR(camera.VisibleArea().y, 16, 0.01);
}

TEST_F(TownControllerTest, AViewLargerThanTheTownKeepsItsLeftAndBottomEdgesOnIt) {
    engine::Camera& camera = TownController::MainCamera();
    // Set directly, because pinching stops at 384. Such a view cannot keep all its edges on the
    // town, and whichever way it is dragged the left and bottom ones win.
    camera.Size = 1200;
    for (const auto& [from, to] : {std::pair<Vector2, Vector2>{{300, 200}, {900, 600}}, {{900, 600}, {300, 200}}}) {
        game.Drag(from, to);
        EXPECT_NEAR(camera.VisibleArea().x, TownController::Bounds.x, 0.01);
        EXPECT_NEAR(camera.VisibleArea().y, TownController::Bounds.y, 0.01);
    }
}

TEST_F(TownControllerTest, TheFrontmostPaintedBuildingIsHit) {
    Actor& back = Build("Oak", 22, 12);
    Actor& front = Build("Pine", 22, 10);
    game.Wait(1.1f);
    const Vector2 foot = front.WorldPosition();
    EXPECT_EQ(TownController::HitTest(foot + Vector2(0, 90)).Building, &front);
    // The pine stands in front, but its picture is empty at this point, so the hit passes through
    // to the oak behind. Hits go by what is painted, not by the picture's rectangle.
    EXPECT_EQ(TownController::HitTest(foot + Vector2(45, 120)).Building, &back);  // beside the pine's tip
    EXPECT_EQ(TownController::HitTest(foot + Vector2(-50, 140)).Building, nullptr);
}

TEST_F(TownControllerTest, BuildingScreensStayShutWithoutABuildingOrAJob) {
    const Log::Recorder log;
    Town().OnCommand("Command:Info");
    Town().OnCommand("Command:Job-Farm1");
    // Set only after the first two commands, which are meant to fail for want of a building. The
    // third has one and fails on the unknown job, which makes three errors.
    Town().LastMenuActor = &Find("Farm");
    Town().OnCommand("Command:ClassDetail-NoSuchJob");
    game.Step();
    EXPECT_EQ(log.Errors.size(), 3u);
    EXPECT_EQ(game.ViewID(), "Town");
}

TEST_F(TownControllerTest, OnlyTheFirstOrderToSetOutCounts) {
    PickEquipmentView::Dungeon = "Woods1_Easy";
    Town().OnCommand("Adventure");
    game.Step(5);
    // Changed after the first order went out. If the second order counted, the game would set out
    // for this place and the Dungeon view would not come up.
    PickEquipmentView::Dungeon = "Nowhere";
    Town().OnCommand("Adventure");
    game.AwaitView("Dungeon");
}

TEST_F(TownControllerTest, ConstructionIsFinishedByATapOnceItsTimeIsUp) {
    Actor& inn = Build("Inn", 12, 32);
    Rules::SetBuildingConstructionEnd(inn.ID, Ticks::InSeconds(60));
    game.Wait(1.1f);
    TapCell(12, 32);
    EXPECT_TRUE(Shows(inn, "BuildProgressBar"));
    EXPECT_FALSE(PieMenuManager::Instance().bActive());

    // Brings the clock past the 60 seconds set above. Time alone does not finish the inn: the
    // arrow asks for a tap, and after that tap the innkeeper is there.
    game.ClockShift += std::chrono::minutes(1);
    game.Wait(0.3f);
    EXPECT_TRUE(Shows(inn, "YellowTutorialArrow"));
    TapCell(12, 32);
    game.Wait(0.3f);
    EXPECT_FALSE(Shows(inn, "BuildProgressBar") || Shows(inn, "YellowTutorialArrow"));
    EXPECT_NE(Town().FindVillager("TownInnkeeper"), nullptr);
}

TEST_F(TownControllerTest, PilesAndChestsPayOnce) {
    Actor& pile = Build("TownGoldPile", 8, 18);
    Actor& chest = Build("Barrels", 9, 20);
    chest.AddPart("TownChest");
    const int gold = Rules::GetResource("Gold");
    Town().ClickBuilding(pile);
    // Both clicks on the chest fall in the same frame, before it can disappear. Only the first may
    // pay, so pile and chest come to 250 together.
    Town().ClickBuilding(chest);
    Town().ClickBuilding(chest);
    game.Wait(2);
    EXPECT_EQ(Rules::GetResource("Gold"), gold + 250);
    // SetUp left the story at FinalStage; it moves on by one stage here, not by one for each
    // click.
    EXPECT_EQ(TownController::TutorialStage(), TownStory::FinalStage + 1);
    EXPECT_TRUE(pile.bDestroyed && chest.bDestroyed);
}

}  // namespace
}  // namespace QuillonAdventures
