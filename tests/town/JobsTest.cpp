/*
 * Runs town jobs from start to payout and checks what they cost, refund and pay, partly by tapping
 * through the town screen and partly by calling JobController with a building's ID. Job time is
 * passed by moving game.ClockShift instead of playing it out. Jobs under way are kept in the
 * RunningJobs gamestate string, so they come back when the town is visited again. The last test
 * walks through the job data and needs no running job.
 */
#include "core/Ticks.h"
#include "engine/render/Texture.h"
#include "presentation/SpriteManager.h"
#include "town/TownTest.h"
#include "town/buildings/BuildingManager.h"
#include "town/jobs/JobController.h"
#include "town/jobs/JobHandlers.h"

namespace QuillonAdventures {
namespace {

using namespace std::chrono_literals;

class JobsTest : public TownTest {
protected:
    JobsTest() : TownTest({.Input = Playtest::InputKind::Touch}) {}

    // The job has to be started before the clock moves, so that the added day counts towards it.
    // The shift is added to, not set, so a second call in the same test again lands a day after
    // its own start. The wait at the end gives the payout's effects time to play.
    void RunToTheEnd(std::string_view job, const Actor& building) {
        JobController::StartJob(job, building.ID);
        game.ClockShift += 24h;
        JobController::CompleteJob(job, building.ID);
        game.Wait(2.1f);
    }
};

TEST_F(JobsTest, AJobStartedByTapsRunsWhileTheGameIsClosed) {
    // The job takes exactly these 150 gold, which is why 0 is expected after Start, and the 500 at
    // the end are its pay alone.
    Rules::SetResource("Gold", 150);
    Choose(Find("Farm"), "Command:Job-Farm1");
    game.Press("Start");
    game.Press("Back");
    EXPECT_EQ(Rules::GetResource("Gold"), 0);
    EXPECT_TRUE(Shows(Find("Farm"), "JobProgressBar"));

    game.ClockShift = -48h;  // only delays it
    RestartAndVisit();
    EXPECT_TRUE(Shows(Find("Farm"), "JobProgressBar"));
    EXPECT_FALSE(Shows(Find("Farm"), "CollectTarget"));

    // Assigned, not added: the clock now stands 7 hours after the start, not 41 hours before it,
    // as -48 and 7 would give together.
    game.ClockShift = 7h;
    RestartAndVisit();
    ASSERT_TRUE(Shows(Find("Farm"), "CollectTarget"));
    // The marker floats up and to the left of the farm, and a tap on it has to count as a tap on
    // the farm itself.
    const Vector2 marker = Find("Farm").WorldPosition() + Vector3(-45, 128, 0);
    EXPECT_EQ(TownController::HitTest(marker).Building, &Find("Farm"));
    Choose(Find("Farm"), "Command:Job-Farm1");
    game.Press("Collect");
    EXPECT_EQ(Rules::GetResource("Gold"), 500);
    EXPECT_EQ(Rules::GetGamestateString("RunningJobs"), "");
    EXPECT_FALSE(Shows(Find("Farm"), "CollectTarget"));
}

TEST_F(JobsTest, ABuildingRunsOneJobAndStoppingRefundsOnlyThatOne) {
    const std::string farm = Find("Farm").ID, other = Build("Farm", 20, 8).ID;
    // Each upgrade takes 250 gold and 2 lumber. Two of them leave 500 and 0, and the one refund
    // brings that to 750 and 2. Had Farm1 started on the busy farm, its 150 gold would be missing
    // too; a dialog comes up instead.
    Rules::SetResource("Gold", 1000);
    Rules::SetResource("Lumber", 4);
    JobController::StartJob("UpgradeFarm", farm);
    JobController::StartJob("UpgradeFarm", other);
    JobController::StartJob("Farm1", farm);
    EXPECT_EQ(game.ViewID(), "_Dialog");
    JobController::CompleteJob("UpgradeFarm", farm);  // too early
    JobController::StopJob("UpgradeFarm", farm);
    JobController::InitJobs();
    EXPECT_FALSE(JobController::IsAnyJobRunningForBuilding(farm));
    EXPECT_TRUE(JobController::IsJobRunning("UpgradeFarm", other));
    EXPECT_EQ(Rules::GetResource("Gold"), 750);
    EXPECT_EQ(Rules::GetResource("Lumber"), 2);
    EXPECT_EQ(BuildingManager::GetBuildingLevel("Farm"), 1);
}

TEST_F(JobsTest, SmeltingNeedsItsOre) {
    const Actor& forge = Build("Forge", 20, 8);
    // One ore short of the price of 5. The refused start must take nothing, so all 4 are still
    // there.
    Rules::SetResource("Ore", 4);
    JobController::StartJob("ForgeSmelt", forge.ID);
    EXPECT_FALSE(JobController::IsAnyJobRunning("ForgeSmelt"));
    EXPECT_EQ(Rules::GetResource("Ore"), 4);

    Rules::SetResource("Ore", 5);
    JobController::StartJob("ForgeSmelt", forge.ID);
    // Stopping has to give the 5 ore back, or the start inside RunToTheEnd could not pay and there
    // would be no ingot.
    JobController::StopJob("ForgeSmelt", forge.ID);
    RunToTheEnd("ForgeSmelt", forge);
    EXPECT_EQ(Rules::GetResource("Ore"), 0);
    EXPECT_EQ(Rules::GetResource("Ingot"), 1);
}

TEST_F(JobsTest, JobsPayWhatTheyPromise) {
    const int gold = Rules::GetResource("Gold");
    RunToTheEnd("InnHat", Build("Inn", 20, 8));
    EXPECT_EQ(Rules::GetResource("Gold"), gold + 25);  // the flying coins add nothing

    const Actor& tree = Build("AppleTree", 8, 18);
    RunToTheEnd("TreeChop", tree);
    EXPECT_EQ(Rules::GetResource("Lumber"), 1);
    EXPECT_TRUE(At(8, 18).Kosher());
    // Only the tree's address is compared here, since the actor has left the town by now.
    // BuildingMap lists it under the tag Tree, not under its blueprint AppleTree.
    EXPECT_THAT(Town().BuildingMap.At("Tree"), testing::Not(testing::Contains(&tree)));

    RunToTheEnd("UpgradeFarm", Find("Farm"));
    EXPECT_TRUE(Shows(Find("Farm"), "UpgradeOverlay1"));
}

TEST_F(JobsTest, DamagedAndUnknownSavedJobsAreSkipped) {
    const std::string farm = Find("Farm").ID;
    // The first entry has too few fields, the second a word where the time belongs, and the third
    // names an unknown job. Each costs one logged error, and the fourth must still be read after
    // them; its end time is long past, so it counts as complete.
    Rules::SetGamestateString("RunningJobs", fmt::format("|Farm1:a|Farm1:b:soon:{0}|Gone:c:5:{0}|Farm1:d:5:{0}", farm));
    const Log::Recorder log;
    Visit();
    EXPECT_EQ(log.Errors.size(), 3u);
    EXPECT_TRUE(JobController::JobIsRunningAndComplete("Farm1", farm));
}

TEST_F(JobsTest, TheTimeLeftIsSpelledOut) {
    // Fractions are cut off, not rounded: 3599.9 gives 59 seconds, not a full hour, and 0.5 is not
    // yet complete. From an hour on the seconds are dropped, and hours are not gathered into days.
    const std::pair<double, const char*> cases[] = {
        {0, "Job Complete!"},        {0.5, "0 minutes 0 seconds"},
        {301, "5 minutes 1 second"}, {3599.9, "59 minutes 59 seconds"},
        {3600, "1 hour 0 minutes"},  {26 * 3600 + 60, "26 hours 1 minute"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(JobStatus{.EndTime = Ticks::InSeconds(seconds)}.TimeRemaining(), text);
}

TEST_F(JobsTest, EveryJobInTheDataCanBeRunAndShown) {
    // The checks are EXPECTs that print the job's id, so one run lists every broken entry. An icon
    // is needed twice, as a picture in the radial atlas and as a texture of its own under Skins.
    for (const auto& [id, job] : JobController::Jobs) {
        EXPECT_TRUE(JobHandlers::Find(job.Get("Handler") + "Complete")) << id;
        EXPECT_TRUE(JobStatus::ParseDuration(job.Get("Duration"))) << id;
        EXPECT_TRUE(SpriteManager::FindPicture("TownRadialAtlas," + job.Get("Icon"))) << id;
        EXPECT_TRUE(engine::Texture::Find("Skins/" + job.Get("Icon"))) << id;
    }
}

}  // namespace
}  // namespace QuillonAdventures
