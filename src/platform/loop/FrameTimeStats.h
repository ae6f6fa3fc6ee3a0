#pragma once

#include <cstddef>
#include <vector>

// Wall-clock durations of frames, gathered over a run: count, mean, median, 99th percentile
// and the longest.
class FrameTimeStats {
public:
    void record(double seconds);

    std::size_t count() const { return samples.size(); }
    double meanSeconds() const;
    double maxSeconds() const;
    // The duration that the given share (0 to 1) of frames did not exceed; 0 without frames.
    double percentileSeconds(double share) const;

private:
    std::vector<double> samples;
    double total = 0.0;
    double longest = 0.0;
};
