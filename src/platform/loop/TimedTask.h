#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

// Awaited inside a TimedTask: resume in the next frame.
struct NextFrame {};
// Awaited inside a TimedTask: resume in the first frame at least this many game seconds later.
struct WaitSeconds {
    double seconds = 0.0;
};
// Awaited inside a TimedTask: resume in the first later frame in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
};

// A coroutine that runs across frames: its body uses co_await NextFrame{}, WaitSeconds{s}
// or WaitUntil{...} to wait. Hand it to a TaskRunner to run it; parameters should be taken
// by value, since the task outlives the call that made it.
class TimedTask {
public:
    struct promise_type {
        enum class Wait { None, NextFrame, Seconds, Until };

        TimedTask get_return_object() { return TimedTask(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame) {
            wait = Wait::NextFrame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds delay) {
            wait = Wait::Seconds;
            seconds = delay.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil until) {
            wait = Wait::Until;
            condition = std::move(until.condition);
            return {};
        }

        Wait wait = Wait::None;
        double seconds = 0.0;
        std::function<bool()> condition;
        std::exception_ptr error;
    };
    using Handle = std::coroutine_handle<promise_type>;

    TimedTask(TimedTask&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    TimedTask& operator=(TimedTask&& other) noexcept {
        if (this != &other) {
            destroy();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    TimedTask(const TimedTask&) = delete;
    TimedTask& operator=(const TimedTask&) = delete;
    ~TimedTask() { destroy(); }

    bool done() const { return !handle || handle.done(); }

private:
    friend class TaskRunner;
    explicit TimedTask(Handle handle) : handle(handle) {}
    void destroy() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
    }

    Handle handle;
};
