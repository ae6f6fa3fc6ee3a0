#include "platform/loop/MainThreadQueue.h"

void MainThreadQueue::post(std::function<void()> call) {
    std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

void MainThreadQueue::drain() {
    // The lock is released before the calls run, as a call that posts would otherwise lock a mutex
    // its own thread holds.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex);
        due.swap(calls);
    }
    for (auto& call : due) {
        call();
    }
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex);
    return calls.size();
}
