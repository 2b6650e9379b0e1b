/*
 * Runs one job of one building through its states: not started, working, complete. EnterView
 * resolves job and building and lets the derived screen fill in its texts through ShowJob. After
 * that Update redraws the state every frame from JobController, so the commands only change the
 * job and leave the display to the next ShowStatus. A null JobProperties marks a screen with
 * nothing to show and turns off everything but "Back".
 */
#include "ui/town/JobScreen.h"

#include "core/Actor.h"
#include "core/Rules.h"
#include "core/Ticks.h"
#include "town/TownController.h"
#include "town/jobs/JobController.h"
#include "ui/framework/Controls.h"

namespace QuillonAdventures {
namespace {

constexpr int MostCosts = 4;
constexpr std::int64_t HurriedTicks = 4 * 60 * 60 * Ticks::PerSecond;

// "Command-Train" gives "Train". A command without a hyphen gives an empty name, and pieces after
// the second are ignored.
std::string JobNamedBy(std::string_view command) {
    const auto pieces = engine::Split(command, '-');
    return pieces.size() > 1 ? pieces[1] : "";
}

}  // namespace

// Null means that the job has not been started. The status is looked up afresh on each call, so no
// pointer is held across a stop or a collect.
JobStatus* JobScreen::Status() const {
    return JobProperties ? JobController::GetJobStatus(JobID, BuildingID) : nullptr;
}

void JobScreen::CreateControls() {
    BorderControl& plate = AddBuildingPlate();
    const auto addButton = [&](std::string_view id, std::string_view caption, float x, std::string_view command) {
        plate.Add<ViewGenericButton>(id, caption, 256, 90, BotCenter, Vector3(x, 15, -2), command);
    };
    // Start and Collect share the middle, and Stop and Hurry flank it. They can overlap because
    // ShowStatus never shows buttons of two states together.
    addButton("StartButton", style_.StartCaption, 0, "Command-Start");
    addButton("CollectButton", "Collect", 0, "Command-Collect");
    addButton("StopButton", "Stop", -140, "Command-Stop");
    addButton("HurryButton", "Hurry", 140, "Command-Hurry");
    plate["HurryButton"].Add<ViewImage>("Jewel", "TownUIAtlas1,icon_diamond", MidRight, Vector3(-8, 2, -2), 0.7f);
}

void JobScreen::EnterView() {
    // jobCommand_ is a reference to the derived screen's static string, so each entry reads the
    // command that was set last.
    JobID = JobNamedBy(jobCommand_);
    Log::Info("Entering view: {}", JobID);
    const Actor* building = TownController::Instance->LastMenuActor;
    JobProperties = building ? JobController::Jobs.Find(JobID) : nullptr;
    if (!JobProperties) return GiveUp(building ? "there is no job \"" + JobID + '"' : "no building is chosen");

    // Both names must be set before ShowJob, which uses Building for the texts.
    Building = building->Blueprint;
    BuildingID = building->ID;
    if (!ShowJob()) {
        JobProperties = nullptr;
        return GiveUp(Building + " has no levels");
    }
    ShowCosts();
    InternalLayout();
}

void JobScreen::AfterEnterView() {
    // An empty grid differs from whatever ShowStatus is about to offer, so every entry restarts
    // the settling time and selects a default, even if the job's state is unchanged.
    NavGrid.clear();
    ShowStatus();
}

void JobScreen::Update() {
    settling_.Tick();
    // A press accepted before the buttons have settled is not acted on. Without this, one press
    // too many on "Start" could hit the "Stop" that replaces it.
    if (const auto command = AcceptedCommand(); command && settling_.Settled()) OnCommand(*command);
    // The command just handled may have switched to another view.
    if (bActive()) ShowStatus();
}

void JobScreen::ShowCosts() {
    constexpr Color ShortfallRed{1, 0.52f, 0.45f, 1};  // light enough to read on dark wood
    // Readouts of the previous entry go first. The loop covers the same number of rows that is
    // drawn at most, so none is left over.
    for (int i = 0; i < MostCosts; ++i) Plate().DestroyControl("Cost" + std::to_string(i));
    const std::string cost = JobProperties->Get("Cost");
    if (cost == "once") return;

    int row = 0;
    for (const auto& entry : engine::SplitNonEmpty(cost, ',')) {
        // An entry reads like "Jewel:2", the resource and then the amount. The first row stands at
        // 110 and each further one 55 higher.
        const auto fields = engine::Split(entry, ':');
        const int amount = engine::ParseInt(fields.back());
        auto& readout = Plate().Add<ViewResource>("Cost" + std::to_string(row), fields.front(), BotRight,
                                                  Vector3(-150, 110 + 55 * row, -10), amount);
        readout.Add<ViewLabel>("Price", fmt::format("{} of", amount), Small, MidRight, Vector3(-readout.Width, 0, 0))
            .SetDarkBrown();
        if (Rules::GetResource(fields.front()) < amount) {
            readout.Text.Require<engine::Text>().SetGradient(ShortfallRed, ShortfallRed);
        }
        if (++row == MostCosts) break;
    }
}

void JobScreen::ShowStatus() {
    const JobStatus* job = Status();
    const bool done = job && job->Complete();
    const bool working = job && !done;
    Plate()
        .Child<ViewLabel>("JobText5")
        .SetText(working ? style_.Progress + job->TimeRemaining()
                 : done  ? "Complete!"
                         : "");

    std::vector<std::string> offered;
    const std::pair<std::string, bool> buttons[] = {
        {"StartButton", !job}, {"StopButton", working}, {"HurryButton", working}, {"CollectButton", done}};
    // Exactly one state holds, so at least one button is offered and offered.front() exists.
    for (const auto& [id, shown] : buttons) {
        ViewControl& button = Plate()[id];
        if (shown != button.bEnabled) shown ? button.Enable() : button.Disable();
        if (shown) offered.push_back("DialogBackground," + id);
    }
    // The grid doubles as a memory of the last state: the selection is reset only when the set of
    // buttons changes, not on every frame, which would pull the player's selection back.
    if (NavGrid != NavigationGrid{offered}) {
        NavGrid = {offered};
        settling_.Restart();
        Plate().ForEachChild([&](ViewControl& child) {
            if (child.ID.starts_with("Cost")) child.SetHidden(job != nullptr);  // it has been paid
        });
        SelectDefault(offered.front());
    }
    Plate().InternalLayout();
}

void JobScreen::Hurry() const {
    JobStatus* job = Status();
    // The job is checked before the jewel is taken, so nothing is spent when no job is running.
    if (!job || Rules::GetResource("Jewel") < 1) return;
    Rules::AddResource("Jewel", -1);
    JobController::UpdateJobEndtime(*job, HurriedTicks);
}

bool JobScreen::OnCommand(std::string_view command) {
    if (command == "Back") {
        Manager->SetView(style_.BackTo);
        return true;
    }
    if (!JobProperties) return false;
    if (command == "Collect") {
        JobController::CompleteJob(JobID, BuildingID);
    } else if (command == "Start" && JobController::CheckJobResources(JobID)) {
        JobController::StartJob(JobID, BuildingID);
    } else if (command == "Hurry") {
        Hurry();
    } else if (command == "Stop") {
        JobController::StopJob(JobID, BuildingID);
    }
    return false;
}

}  // namespace QuillonAdventures
