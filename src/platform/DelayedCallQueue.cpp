#include "platform/DelayedCallQueue.h"

#include <algorithm>

void DelayedCallQueue::callAfter(double seconds, std::function<void()> call) {
    calls.push_back({time + std::max(0.0, seconds), nextOrder++, std::move(call)});
}

void DelayedCallQueue::advance(double seconds) {
    time += seconds;
    // A call may schedule further calls; those that are already due run in this pass too.
    for (;;) {
        auto earliest = std::min_element(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (earliest == calls.end() || earliest->due > time) {
            return;
        }
        auto call = std::move(earliest->call);
        calls.erase(earliest);
        call();
    }
}
