/*
 * Keeps every sample beside a running total and maximum, so that only percentiles have to go
 * through the samples.
 */
#include "platform/loop/FrameTimeStats.h"

#include <algorithm>
#include <cmath>

void FrameTimeStats::record(double seconds) {
    samples.push_back(seconds);
    total += seconds;
    longest = std::max(longest, seconds);
}

double FrameTimeStats::meanSeconds() const { return samples.empty() ? 0.0 : total / static_cast<double>(samples.size()); }

double FrameTimeStats::maxSeconds() const { return longest; }

double FrameTimeStats::percentileSeconds(double share) const {
    if (samples.empty()) {
        return 0.0;
    }
    // A copy, since nth_element reorders what it searches.
    std::vector<double> sorted = samples;
    const double clamped = std::clamp(share, 0.0, 1.0);
    // With 10 samples, a share of 0.5 gives rank 5, so index 4; a share of 0 takes the shortest.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    const std::size_t index = rank == 0 ? 0 : rank - 1;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
    return sorted[index];
}
