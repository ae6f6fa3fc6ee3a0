#include "platform/audio/SdlAudio.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Loading the game's sounds as a window run's start does: every effect at its kept pitches and the
// music opened, on a device (SDL's dummy driver unless SDL_AUDIODRIVER names another) opened and
// closed outside the timing.
void BM_LoadTheSounds(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = PELLETWORKS_ASSET_DIR "/sound";
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<SdlAudio> audio = SdlAudio::open();
        state.ResumeTiming();
        if (!audio) {
            state.SkipWithError("no sound device");
            return;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".wav") {
                benchmark::DoNotOptimize(audio->loadEffect(entry.path()));
            }
        }
        benchmark::DoNotOptimize(audio->loadMusic(folder / "music.ogg"));
        state.PauseTiming();
        audio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTheSounds)->Unit(benchmark::kMillisecond);

} // namespace
