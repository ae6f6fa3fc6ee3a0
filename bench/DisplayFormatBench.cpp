/*
 * Times the number and duration formatters, changing the input every pass so no single value
 * decides the result.
 */
#include "model/DisplayFormat.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<double, 8> amounts{0, 7.5, 999.999, 12345, 1.5e9, 2.5e16, 1e93, 1.7976931348623157e308};

void BM_convertValueToDisplay(benchmark::State& state) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DisplayFormat::convertValueToDisplay(amounts[next]));
        // Wraps 7 back to 0, so the mean covers every magnitude.
        next = (next + 1) % amounts.size();
    }
}
BENCHMARK(BM_convertValueToDisplay);

void BM_formatTime(benchmark::State& state) {
    // 1 day, 2 h, 3 min, 4 s: 86400 + 7200 + 180 + 4.
    float seconds = 93784;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DisplayFormat::formatTime(seconds));
        seconds += 1;
    }
}
BENCHMARK(BM_formatTime);

}  // namespace
