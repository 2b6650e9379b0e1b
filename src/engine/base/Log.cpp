#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/base/Strings.h"

namespace engine::Log {
namespace {

// Lines below this level are not printed.
const Level threshold = std::getenv("QUILLON_VERBOSE") ? Level::Info : Level::Warning;
// A recorder collects the lines of its own thread: a check may run on a thread of its own while the window opens,
// and what the window logs meanwhile is none of its business.
thread_local Recorder* innermost = nullptr;

// A message is one line, however long or strange the names that it quotes: a damaged file cannot flood the log.
constexpr std::size_t LongestMessage = 2000;

}  // namespace

void Write(Level level, std::string_view message) {
    const bool recorded = innermost && level != Level::Info;
    if (!recorded && level < threshold) return;
    const std::string text = Printable(message, LongestMessage);
    if (recorded) {
        (level == Level::Error ? innermost->Errors : innermost->Warnings).push_back(text);
        if (innermost->echo_ == Recorder::Echo::No) return;
    }
    constexpr std::string_view labels[] = {"info", "warning", "error"};
    if (level >= threshold) fmt::print(stderr, "{}: {}\n", labels[static_cast<int>(level)], text);
}

Recorder::Recorder(Echo echo) : echo_(echo), outer_(std::exchange(innermost, this)) {}

Recorder::~Recorder() { innermost = outer_; }

bool Recorder::Saw(std::string_view fragment) const {
    const auto matches = [&](const std::string& line) { return Contains(line, fragment); };
    return std::ranges::any_of(Errors, matches) || std::ranges::any_of(Warnings, matches);
}

}  // namespace engine::Log
