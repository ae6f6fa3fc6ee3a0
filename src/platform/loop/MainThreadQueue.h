#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Calls handed in from anywhere (service callbacks, notifications) that run on the main
// thread between frames, in the order they were posted.
class MainThreadQueue {
public:
    // Safe from any thread.
    void post(std::function<void()> call);
    // Runs what was posted before this call; calls posted meanwhile wait for the next drain.
    void drain();
    std::size_t pending() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
