/*
 * Turns jobs into save text and back, and works out their progress from the clock. Of the times
 * only EndTime is stored: what is left is EndTime minus now, computed afresh on each question,
 * while the full length comes from the job's definition.
 */
#include "town/jobs/JobStatus.h"

#include "core/Ticks.h"
#include "engine/base/Strings.h"
#include "town/jobs/JobController.h"

namespace QuillonAdventures {

namespace {

constexpr std::int64_t TicksPerMinute = 60 * Ticks::PerSecond;
constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;

std::string Counted(std::int64_t count, std::string_view unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

}  // namespace

std::optional<JobStatus> JobStatus::Parse(std::string_view entry) {
    const std::vector<std::string> fields = engine::Split(entry, ':');
    const auto end = fields.size() == 4 ? Ticks::TryParse(fields[2]) : std::nullopt;
    if (!end) return std::nullopt;
    // ID contains a colon itself, so "Saw:ab12:9000:B7" splits into four fields and the first two
    // are joined again.
    return JobStatus{.ID = fields[0] + ":" + fields[1], .BuildingID = fields[3], .EndTime = *end};
}

std::string JobStatus::Seralize() const { return fmt::format("|{}:{}:{}", ID, EndTime, BuildingID); }

std::optional<std::int64_t> JobStatus::ParseDuration(std::string_view text) {
    // "20m" gives 20 and then the factor for minutes; "20" gives 2, finds no unit and yields
    // nothing.
    const auto count = engine::TryParseInt(text.substr(0, text.size() - 1));
    if (!count) return std::nullopt;
    if (text.ends_with('h')) return *count * TicksPerHour;
    if (text.ends_with('m')) return *count * TicksPerMinute;
    if (text.ends_with('s')) return *count * Ticks::PerSecond;
    return std::nullopt;
}

// The type must be in Jobs; StartJob and InitJobs file only jobs for which that holds.
const JobDefinition& JobStatus::Properties() const { return JobController::Jobs.At(JobTypeID()); }

std::int64_t JobStatus::Duration() const { return ParseDuration(Properties().Get("Duration")).value_or(0); }

std::int64_t JobStatus::TicksLeft() const { return EndTime - Ticks::Now(); }

float JobStatus::PercentComplete() const {
    const std::int64_t duration = Duration();
    // A 20-minute job with 5 minutes left gives 0.75. A duration of 0, also the result of an
    // unreadable one, counts as finished and avoids the division.
    return duration == 0 ? 1 : 1 - static_cast<float>(TicksLeft()) / static_cast<float>(duration);
}

double JobStatus::HoursLeft() const { return static_cast<double>(TicksLeft()) / TicksPerHour; }

std::string JobStatus::TimeRemaining() const {
    const std::int64_t left = TicksLeft();
    if (left <= 0) return "Job Complete!";
    // 3725 seconds are 62 whole minutes, which leaves 2 after the hour: "1 hour 2 minutes".
    const std::string minutes = Counted(left / TicksPerMinute % 60, "minute");
    if (left < TicksPerHour) return minutes + " " + Counted(left / Ticks::PerSecond % 60, "second");
    return Counted(left / TicksPerHour, "hour") + " " + minutes;
}

}  // namespace QuillonAdventures
