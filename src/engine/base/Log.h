#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What is thrown for bad data and misuse: `throw engine::Error("Unknown item {}", id)`.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// An error is something that should never happen in a sound game: the test driver fails a run that logs one.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Collects the lines written while it lives.
class Recorder {
public:
    enum class Echo { No, Yes };

    explicit Recorder(Echo echo = Echo::No);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool Saw(std::string_view fragment) const;

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;

private:
    friend void Write(Level level, std::string_view text);

    Echo echo_;
    Recorder* outer_;
};

}  // namespace Log

// Runs `work`; an exception is logged as an error after `context`, and the answer is false.
template <class Work>
bool Guarded(std::string_view context, Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("{}{}", context, error.what());
        return false;
    }
}

}  // namespace engine
