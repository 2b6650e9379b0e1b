#pragma once

#include <string>

#include "core/IPart.h"

namespace QuillonAdventures {

class JobStatus;

// The parts that hang a building's timers over it. The town attaches them; each adds and removes its own bones.

// Shown while the building is under construction.
class BuildProgressBar : public IPart {
public:
    float NextUpdate = 0;  // seconds to the next refresh

    void Update() override;
};

// Shown while a job runs.
class JobProgressBar : public IPart {
public:
    const JobStatus& Job;

    explicit JobProgressBar(const JobStatus& job) : Job(job) {}

    void Update() override;
};

// Shown while a finished job waits to be collected.
class CollectTarget : public IPart {
public:
    const std::string CollectTargetID;

    explicit CollectTarget(std::string jobID) : CollectTargetID(std::move(jobID)) {}

    void Update() override;
    void Unregister(Actor& owner) override;
};

}  // namespace QuillonAdventures
