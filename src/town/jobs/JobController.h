#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "town/jobs/JobStatus.h"

namespace QuillonAdventures {

// Starts, stops and collects the timed jobs of the town's buildings. A building runs one job at a time, and stays busy
// until that is stopped or collected. Every change is saved at once.
class JobController {
public:
    static inline OrderedMap<JobDefinition> Jobs;
    static inline SceneLocal<std::vector<JobStatus*>> RunningJobs;  // oldest first

    // Reads the definitions from the blueprints, then the running jobs from the save.
    static void Init();
    static void InitJobs();
    static void ClearJobs();
    // Nothing to do each frame: a job's state is read from the wall clock.
    static void Update() {}

    // StartJob does not look at the purse: ask CheckJobResources first, which tells the player of a shortfall.
    static bool CheckJobResources(std::string_view id);
    static void StartJob(std::string_view id, std::string_view buildingID);
    static void StopJob(std::string_view id, std::string_view buildingID);
    // Returns to the town screen, and collects the job if it is done.
    static void CompleteJob(std::string_view id, std::string_view buildingID);
    // Brings the end nearer.
    static void UpdateJobEndtime(JobStatus& job, std::int64_t ticks);
    // File or drop one running job, in the save too.
    static void AddJob(JobStatus& job);
    static void RemoveJob(JobStatus& job);
    // Spend, or give back, the job's cost. No dialog: check first.
    static bool UseResources(std::string_view id);
    static bool ReturnResources(std::string_view id);

    static JobStatus* GetJobStatus(std::string_view id, std::string_view buildingID);
    static JobStatus* GetJobAtBuilding(std::string_view buildingID);
    static bool IsAnyJobRunning(std::string_view id);
    static bool IsAnyJobRunningForBuilding(std::string_view buildingID) { return GetJobAtBuilding(buildingID); }
    static bool IsJobRunning(std::string_view id, std::string_view buildingID) { return GetJobStatus(id, buildingID); }
    static bool JobIsRunningAndComplete(std::string_view id, std::string_view buildingID);
};

}  // namespace QuillonAdventures
