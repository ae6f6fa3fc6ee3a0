#include "platform/DelayedCallQueue.h"

#include <algorithm>

void DelayedCallQueue::callAfter(double seconds, std::function<void()> call) {
    calls.push_back({time + std::max(0.0, seconds), nextOrder++, std::move(call)});
}

void DelayedCallQueue::advance(double seconds) {
    const double target = time + seconds;
    // Calls run at their own due time, so a call scheduled from a call can come due in this pass too.
    for (;;) {
        auto earliest = std::min_element(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (earliest == calls.end() || earliest->due > target) {
            break;
        }
        time = std::max(time, earliest->due);
        auto call = std::move(earliest->call);
        calls.erase(earliest);
        call();
    }
    time = target;
}
