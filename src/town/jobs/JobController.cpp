/*
 * Loads job definitions from the blueprints and keeps the list of running jobs, mirrored as one
 * string in the game state. StartJob asks the Start handler, files the job and then charges its
 * cost; StopJob and CompleteJob find it by building and type, run their handler and unfile it.
 * Jobs has to be filled before InitJobs reads the save, because a saved job of unknown type is
 * dropped.
 */
#include "town/jobs/JobController.h"

#include <algorithm>

#include "core/Rules.h"
#include "core/Ticks.h"
#include "core/blueprints/ActorBlueprint.h"
#include "core/blueprints/ActorFactory.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "frontend/Platform.h"
#include "frontend/debug/DebugConsole.h"
#include "town/jobs/JobHandlers.h"
#include "ui/framework/ViewManager.h"

namespace QuillonAdventures {

namespace {

constexpr std::string_view RunningJobsKey = "RunningJobs";
constexpr std::string_view OneTimeCost = "once";

void SaveJobs() {
    std::string saved;
    // Each entry brings its own leading bar, giving "|a|b"; InitJobs splits on the bar and ignores
    // the empty piece in front.
    for (const JobStatus* job : JobController::RunningJobs.Get()) saved += job->Seralize();
    Rules::SetGamestateString(RunningJobsKey, saved);
}

// The one-time marker is no resource list, so it is taken out here before the cost is checked or
// split.
std::string CostOf(const JobDefinition& job) { return job.Get("Cost") == OneTimeCost ? "" : job.Get("Cost"); }

bool AddCost(std::string_view id, int sign) {
    const JobDefinition* job = JobController::Jobs.Find(id);
    if (!job) return true;
    for (const std::string& entry : engine::SplitNonEmpty(CostOf(*job), ',')) {
        // "Gold:50,Ore:2" with sign -1 adds -50 Gold and then -2 Ore.
        const std::size_t colon = entry.find(':');
        Rules::AddResource(entry.substr(0, colon), sign * engine::ParseInt(entry.substr(colon + 1)));
    }
    return true;
}

// A moment ("Start", "Stop" or "Complete") for which the job has no handler simply passes.
bool RunHandler(const JobDefinition& job, std::string_view moment, std::string_view buildingID) {
    // The moment is appended as it is, so "ForgeSmelt_" with "Start" looks up "ForgeSmelt_Start":
    // the underscore has to be in the definition's entry.
    const std::string name = job.Get("Handler").append(moment);
    if (const JobHandlers::Handler* handler = JobHandlers::Find(name)) return (*handler)(buildingID);
    Log::Warning("No implementation for {}", name);
    return true;
}

}  // namespace

void JobController::AddJob(JobStatus& job) {
    if (std::ranges::find(RunningJobs.Get(), &job) == RunningJobs->end()) RunningJobs->push_back(&job);
    SaveJobs();
}

void JobController::RemoveJob(JobStatus& job) {
    // Only the pointer leaves the list. The JobStatus itself is not deleted here, so a progress
    // bar that refers to it can still read Cancelled.
    std::erase(RunningJobs.Get(), &job);
    SaveJobs();
}

bool JobController::UseResources(std::string_view id) { return AddCost(id, -1); }

bool JobController::ReturnResources(std::string_view id) { return AddCost(id, +1); }

void JobController::Init() {
    Jobs.Clear();
    for (const ActorBlueprint* blueprint : ActorFactory::Blueprints()) {
        for (const auto& [name, job] : blueprint->Properties) {
            // The first valid definition of an ID wins, and later ones are passed over without a
            // message.
            if (!name.starts_with("Job") || !job.Contains("ID") || Jobs.Contains(job.At("ID"))) continue;
            if (job.Contains("Handler") && job.Contains("Cost")) {
                Jobs.Add(job.At("ID"), job);
            } else {
                Log::Error("Job {} of {} needs a Handler and a Cost", job.At("ID"), blueprint->Name);
            }
        }
    }
    InitJobs();
}

void JobController::InitJobs() {
    RunningJobs->clear();
    for (const std::string& entry : engine::SplitNonEmpty(Rules::GetGamestateString(RunningJobsKey), '|')) {
        const std::optional<JobStatus> job = JobStatus::Parse(entry);
        if (job && Jobs.Contains(job->JobTypeID())) {
            RunningJobs->push_back(Make<JobStatus>(*job));
            DebugConsole::Log("Added new job " + entry);
        } else {
            Log::Error("Skipping the damaged or unknown job {}", entry);
        }
    }
}

void JobController::ClearJobs() {
    // Flagged before the list is emptied, since the bars hold the jobs directly and would not
    // notice that the list has changed.
    for (JobStatus* job : RunningJobs.Get()) job->Cancelled = true;
    RunningJobs->clear();
    SaveJobs();
}

bool JobController::CheckJobResources(std::string_view id) {
    if (const JobDefinition* job = Jobs.Find(id)) return Rules::CheckResources(CostOf(*job));
    Log::Error("Unknown job {}", id);
    return false;
}

void JobController::StartJob(std::string_view id, std::string_view buildingID) {
    if (IsAnyJobRunningForBuilding(buildingID)) {
        return ViewManager::Manager->ShowDialog(
            "You already have another job running at this building.\n\nStop or collect it to start a new one.",
            "Job Message");
    }
    const JobDefinition* job = Jobs.Find(id);
    // A Start handler that answers false ends it here, before the job is filed or its cost
    // charged.
    if (!job || !RunHandler(*job, "Start", buildingID)) return;
    MetricsManager::LogEvent(fmt::format("Jobs:{}:Start", id));
    const auto duration = JobStatus::ParseDuration(job->Get("Duration"));
    if (!duration) return;
    // The unique part must be free of colons, or JobStatus::Parse would count more than four
    // fields on the next load.
    AddJob(*Make<JobStatus>(JobStatus{.ID = fmt::format("{}:{}", id, engine::NewGuid()),
                                      .BuildingID = std::string(buildingID),
                                      .EndTime = Ticks::Now() + *duration}));
    UseResources(id);
}

void JobController::StopJob(std::string_view id, std::string_view buildingID) {
    JobStatus* job = GetJobStatus(id, buildingID);
    if (!job) return;
    MetricsManager::LogEvent(fmt::format("Jobs:{}:Stop", id));
    // The handler returns what its Start counterpart took; the Cost entry is given back separately
    // below.
    RunHandler(job->Properties(), "Stop", buildingID);
    job->Cancelled = true;
    RemoveJob(*job);
    ReturnResources(id);
}

void JobController::CompleteJob(std::string_view id, std::string_view buildingID) {
    ViewManager::Manager->SetView("Town");
    JobStatus* job = GetJobStatus(id, buildingID);
    if (!job || !job->Complete()) return;
    MetricsManager::LogEvent(fmt::format("Job:{}:Complete", id));
    if (job->Properties().Get("Cost") == OneTimeCost) Rules::SetGamestateInt(fmt::format("JobDone_{}", id), 1);
    // The handler gets the job's own copy of the building's ID, which stays valid when the handler
    // destroys that building, as FellTree does.
    RunHandler(job->Properties(), "Complete", job->BuildingID);
    RemoveJob(*job);
}

void JobController::UpdateJobEndtime(JobStatus& job, std::int64_t ticks) {
    // An EndTime pushed into the past simply makes the job complete.
    job.EndTime -= ticks;
    SaveJobs();
}

JobStatus* JobController::GetJobAtBuilding(std::string_view buildingID) {
    const auto found = std::ranges::find(RunningJobs.Get(), buildingID, &JobStatus::BuildingID);
    return found == RunningJobs->end() ? nullptr : *found;
}

JobStatus* JobController::GetJobStatus(std::string_view id, std::string_view buildingID) {
    JobStatus* job = GetJobAtBuilding(buildingID);
    return job && job->JobTypeID() == id ? job : nullptr;
}

bool JobController::IsAnyJobRunning(std::string_view id) {
    return std::ranges::count(RunningJobs.Get(), id, &JobStatus::JobTypeID) > 0;
}

bool JobController::JobIsRunningAndComplete(std::string_view id, std::string_view buildingID) {
    const JobStatus* job = GetJobStatus(id, buildingID);
    return job && job->Complete();
}

}  // namespace QuillonAdventures
