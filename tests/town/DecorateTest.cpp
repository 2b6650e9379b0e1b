/*
 * Builds, moves, upgrades and deletes in the town, and checks what the town then shows, stores and
 * loads again. DecorateTest presses the Decorate button after the base's set-up, so its tests
 * start from there and work by tapping cells and choosing menu commands; ControllerTownTest steers
 * a cursor with a pad's stick instead. Where a test calls RestartAndVisit, what it checks
 * afterwards has come through the save and is not merely left on the screen.
 */
#include <regex>

#include "core/blueprints/ActorFactory.h"
#include "engine/input/Input.h"
#include "town/TownTest.h"
#include "town/buildings/BuildingManager.h"
#include "town/buildings/YulePresent.h"
#include "town/decorate/DecorationCatalogue.h"
#include "town/jobs/JobController.h"
#include "town/map/BuildingRecord.h"

namespace QuillonAdventures {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DecorateTest : public TownTest {
protected:
    using TownTest::TownTest;

    void SetUp() override {
        TownTest::SetUp();
        game.Press("Decorate");
    }
};

TEST_F(DecorateTest, ADecoratedTownIsTheSameAfterARestart) {
    TapCell(8, 18);
    game.Press("BuildOk");
    TapCell(9, 22);
    game.Press("BuildCancel");
    Choose(Find("Well"), "Command:MoveBuilding");
    TapCell(7, 16);
    game.Press("BuildOk");
    Choose(Find("Farm"), "Command:UpgradeBuilding");
    Choose(Find("Cottage"), "Command:DeleteBuilding");
    game.Press("PickTab:Road");
    game.Press("ScrollLeft");
    TapCell(9, 20);

    RestartAndVisit();
    // Exactly one well may be left: the one at (8, 18) was moved to (7, 16), and the one at (9,
    // 22) was cancelled.
    EXPECT_THAT(Town().BuildingMap.At("Well"), ElementsAre(At(7, 16).Building));
    EXPECT_TRUE(Shows(Find("Farm"), "UpgradeOverlay1"));
    EXPECT_EQ(Town().FindBuilding("Cottage"), nullptr);
    EXPECT_EQ(Town().Map->GetGroundTileAt(9, 20), '6');
}

TEST_F(DecorateTest, NothingIsPlacedWhereSomethingIsInTheWay) {
    const auto before = BuildingRecord::Read();
    game.Press("PickTab:Build");
    TapCell(10, 24);  // free itself, but the farm stands right behind
    EXPECT_EQ(game.ViewID(), "Decorate");
    // Compares the stored record, so a building that was saved without being shown would be caught
    // too.
    EXPECT_EQ(BuildingRecord::Read(), before);
}

TEST_F(DecorateTest, TheMenuOffersOnlyWhatCanBeDone) {
    const auto move = StartsWith("Command:Move"), remove = StartsWith("Command:Delete");
    const auto close = [this] {
        PieMenuManager::Instance().CloseAll();
        game.Wait(0.2f);
    };
    EXPECT_THAT(OpenMenu(Find("BuildForge")), ElementsAre(move));
    close();
    // ElementsAre fixes both number and order, so an additional entry fails as well; at level 5
    // Downgrade stands in Upgrade's place.
    EXPECT_THAT(OpenMenu(Find("Farm")), ElementsAre(move, StartsWith("Command:Upgrade"), remove));
    close();
    BuildingManager::SetBuildingLevel("Farm", 5);
    EXPECT_THAT(OpenMenu(Find("Farm")), ElementsAre(move, StartsWith("Command:Downgrade"), remove));
    close();
    Choose(Find("Farm"), "Command:Downgrade");
    EXPECT_TRUE(Shows(Find("Farm"), "UpgradeOverlay3"));
    EXPECT_FALSE(Shows(Find("Farm"), "UpgradeOverlay4"));
}

TEST_F(DecorateTest, DeletingABuildingStopsItsJob) {
    Rules::SetResource("Gold", 150);
    JobController::StartJob("Farm1", Find("Farm").ID);
    Choose(Find("Farm"), "Command:DeleteBuilding");
    EXPECT_EQ(Rules::GetGamestateString("RunningJobs"), "");
    // The gold was 150 before the job began and must be so again, whatever the job took.
    EXPECT_EQ(Rules::GetResource("Gold"), 150);
}

TEST_F(DecorateTest, PresentsUnlockTheirSetsForTheCatalogue) {
    // Counted before a present is opened, as the base for the ten decorations that the sets add
    // together.
    const std::size_t plain = DecorationCatalogue::Decorations().size();
    game.EnterDungeon("Woods1_Easy");
    Actor& present = *ActorFactory::CreateActor("Present");
    // Each opening takes one set off the list, which starts at SetCount and is down to one before
    // the last opening.
    for (int left = YulePresent::SetCount; left > 0; --left) {
        EXPECT_EQ(std::ssize(YulePresent::BuildPresentList(false)), left);
        present.FireEvent("BumpedOpen");
        game.AwaitView("_Decorate");
        game.Perform("Accept");
        game.AwaitView("Dungeon");
    }
    EXPECT_EQ(DecorationCatalogue::Decorations().size(), plain + 10);
}

// New ids are written in groups of 8, 4, 4, 4 and 12 digits; those saved in the older form of 32 digits still serve.
TEST_F(DecorateTest, NewIdsTakeTheStandardFormAndOldOnesStillLoad) {
    const std::regex standard("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
    TapCell(9, 22);
    game.Press("BuildOk");
    EXPECT_TRUE(std::regex_match(Find("Well").ID, standard)) << Find("Well").ID;
    Choose(Find("Well"), "Command:MoveBuilding");  // the hyphens travel in the menu's command
    EXPECT_EQ(game.ViewID(), "PlaceBuilding");
    game.Press("BuildCancel");
    const std::string farm = Find("Farm").ID;
    Rules::SetResource("Gold", 150);
    JobController::StartJob("Farm1", farm);
    const std::string job = JobController::GetJobStatus("Farm1", farm)->ID;
    // A job's id has a prefix up to the first colon; what follows must be in the standard form.
    EXPECT_TRUE(std::regex_match(job.substr(job.find(':') + 1), standard)) << job;

    const std::string old = "0123456789abcdef0123456789abcdef";
    std::vector<std::string> buildings = BuildingRecord::Read();
    // Written straight into the record, since a building placed through the game gets an id of the
    // new form.
    buildings.push_back(BuildingEntry{8, 18, "Well", old}.ToString());
    BuildingRecord::Write(buildings);
    // Ties a job with an old id to the farm by the farm's own id, the last field, which the check
    // after the restart asks for.
    Rules::SetGamestateString("RunningJobs", fmt::format("|Farm1:{}:5:{}", old, farm));
    RestartAndVisit();
    // With no villagers the loop below would check nothing and pass.
    ASSERT_FALSE(Town().Villagers.empty());
    for (const Actor* villager : Town().Villagers)
        EXPECT_TRUE(std::regex_match(villager->ID, standard)) << villager->ID;
    EXPECT_TRUE(JobController::JobIsRunningAndComplete("Farm1", farm));
    ASSERT_NE(Town().FindBuildingByID(old), nullptr);
    game.Press("Decorate");
    Choose(*Town().FindBuildingByID(old), "Command:MoveBuilding");
    EXPECT_EQ(game.ViewID(), "PlaceBuilding");
}

class ControllerTownTest : public TownTest {
protected:
    ControllerTownTest() : TownTest({.Input = Playtest::InputKind::Pad}) {}

    // Holds the right stick over.
    void Steer(int axis, float way, float seconds) {
        // The stick stays over until the event with 0, so the wait sets how long the cursor is
        // pushed.
        engine::Input::Post(engine::Input::PadAxisEvent{axis, way});
        game.Wait(seconds);
        engine::Input::Post(engine::Input::PadAxisEvent{axis, 0});
        game.Wait(0.2f);
    }

    static constexpr int Across = 3, Down = 4;
};

TEST_F(ControllerTownTest, TheCursorPlacesAndDeletes) {
    Town().Views->SetView("Decorate");
    Steer(Down, 1, 0.55f);  // from the farm to the green in front of it
    game.Perform("Accept");
    ASSERT_EQ(game.ViewID(), "PlaceBuilding");
    game.Perform("Accept");
    ASSERT_EQ(game.ViewID(), "Decorate");
    const Actor& well = Find("Well");

    // A short push back brings the cursor onto the new well, whose menu must then be open without
    // an Accept.
    Steer(Down, -1, 0.1f);
    ASSERT_TRUE(well.Menu && well.Menu->bActive());
    game.Perform("Decorate Delete");
    EXPECT_TRUE(well.bDestroyed);
    game.Perform("Back");
    EXPECT_EQ(game.ViewID(), "Town");
}

TEST_F(ControllerTownTest, AcceptOnABuildingOpensItsMenuAndNothingElse) {
    Steer(Across, -1, 0.05f);
    game.Perform("Accept");
    game.Wait(0.2f);
    // A press that also went through to the farm's job would leave the town view; JobDialog is
    // expected only from the menu item chosen below.
    EXPECT_EQ(game.ViewID(), "Town");
    ASSERT_EQ(Town().LastMenuActor, &Find("Farm"));
    game.Perform("Back");
    game.Wait(0.2f);
    EXPECT_EQ(game.ViewID(), "Town");
    EXPECT_FALSE(PieMenuManager::Instance().bActive());

    game.Perform("Accept");
    // The menu's second item; at() throws if there are fewer than two.
    game.Perform(Find("Farm").Menu->menuItems.at(1).Input);
    EXPECT_EQ(game.ViewID(), "JobDialog");
}

}  // namespace
}  // namespace QuillonAdventures
