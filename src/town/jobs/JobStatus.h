#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

namespace QuillonAdventures {

class JobProgressBar;

// A job as a blueprint defines it: "ID", "Handler", "Duration", "Cost", "Icon", "Building", "Text" and "Description".
using JobDefinition = OrderedMap<std::string>;

// One job running at one building. Its times are wall-clock ticks, so it goes on while the game is closed.
class JobStatus {
public:
    JobProgressBar* ProgressBar = nullptr;
    bool Cancelled = false;
    std::string ID;  // the job's id, a colon and a unique id
    std::string BuildingID;
    std::int64_t EndTime = 0;

    // Reads a saved entry without its leading bar. Nothing when it is damaged.
    static std::optional<JobStatus> Parse(std::string_view entry);
    // "90s", "20m" or "6h" in ticks. Nothing for any other form.
    static std::optional<std::int64_t> ParseDuration(std::string_view text);

    std::string JobTypeID() const { return ID.substr(0, ID.find(':')); }
    const JobDefinition& Properties() const;
    std::int64_t Duration() const;
    bool Complete() const { return TicksLeft() <= 0; }
    float PercentComplete() const;  // 0 at the start and 1 at the end, but not clamped
    double HoursLeft() const;
    std::string TimeRemaining() const;
    std::string Seralize() const;

private:
    std::int64_t TicksLeft() const;
};

}  // namespace QuillonAdventures
