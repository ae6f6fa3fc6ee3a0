#include "SteadyFactory.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double frameSeconds = 1.0 / 60.0;
constexpr int measuredFrames = 90 * 60;

// Large balls crushed at the hammers in 90 game seconds against the hammer speed level, with
// every generator unlocked and production at its top, so that the shaft above the hammers
// stands full, and the grinders at their top, so that the hammers are never stopped.
// Arguments: hammer speed level, gravity level, and 1 to hold the tap speed-up at its top.
void HammerCrushRate(benchmark::State& state) {
    const int hammerSpeed = static_cast<int>(state.range(0));
    const int gravity = static_cast<int>(state.range(1));
    const bool tapping = state.range(2) != 0;
    for (auto _ : state) {
        SteadyFactory factory(
            [&](GameState& s) {
                for (std::size_t i = 0; i < 12; ++i) {
                    s.ballLevel[i] = 1;
                }
                s.gravityLevel = gravity;
                s.periodLevel = 20;
                s.speedLevel_Hammer = hammerSpeed;
                s.speedLevel_Grinder = 31;
                s.sizeLevel_Grinder = 21;
                s.teethCountLevel_Grinder = 20;
                s.teethSizeLevel_Grinder = 13;
            },
            1, frameSeconds);
        GameScene& game = *factory.game;
        for (int frame = 0; frame < measuredFrames; ++frame) {
            if (tapping) {
                game.speed().speedOfWorld = WorldSpeed::maximumSpeed;
                game.speed().lastTimeTapped = game.currentTime;
            }
            factory.loop->step(1, frameSeconds);
        }
        const FactoryStats& stats = game.stats();
        state.counters["crushed"] = static_cast<double>(stats.crushedAtHammers);
        state.counters["pastHammers"] = static_cast<double>(stats.brokenPastHammers);
        state.counters["stuck"] = static_cast<double>(stats.retiredStuck);
        state.counters["lost"] = static_cast<double>(stats.lostOutOfSides);
        state.counters["hammerStopSeconds"] = stats.hammers.secondsUpTo(game.currentTime);
    }
}
BENCHMARK(HammerCrushRate)
    ->ArgsProduct({{1, 5, 10, 15, 20, 25, 29}, {1, 20}, {0, 1}})
    ->ArgNames({"hammerSpeed", "gravity", "tapping"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
