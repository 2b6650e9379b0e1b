#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct NextFrameTag {};
constexpr NextFrameTag NextFrame;

// Work spread over frames: a function that returns Routine and pauses with `co_yield engine::NextFrame;`.
// Take parameters by value, since the caller's are gone by the second step. To run one routine inside another:
//
//     for (engine::Routine steps = BuildMap(); steps.Step();) co_yield engine::NextFrame;
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextFrameTag) { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Runs to the next pause and tells whether there is more. An exception ends the routine and is passed on.
    bool Step() {
        const auto frame = frame_;
        if (!frame || frame.done()) return false;
        frame.resume();
        if (frame.promise().Failure) std::rethrow_exception(frame.promise().Failure);
        return !frame.done();
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

}  // namespace engine
