// Save and load of the game record: the pure stream write and read, with the cipher, and through
// files in a scratch data directory (each file write is flushed to disk and renamed into place).
#include "model/PreferenceKeys.h"
#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"
#include "persistence/SaveData.h"
#include "platform/FileKeyValueStore.h"
#include "platform/Log.h"
#include "session/GameSession.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

GameState playedState() {
    GameState state;
    state.bank = 3.5e21;
    state.lifetimeBank = 9.25e23;
    state.prestigeLevel = 3;
    for (std::size_t slot = 0; slot < state.ballLevel.size(); ++slot) {
        state.ballLevel[slot] = static_cast<std::int32_t>(40 + slot);
    }
    return state;
}

// A scratch data directory on the disk under the system's temporary directory, removed afterwards.
class ScratchDataDirectory {
public:
    ScratchDataDirectory() { Log::setSink([](const std::string&) {}); }
    ~ScratchDataDirectory() { Log::setSink({}); }

    const std::filesystem::path& path() const { return folder.path(); }

private:
    TemporaryDirectory folder;
    GameSession session{{.dataDirectory = folder.path()}};
};

void StreamWrite(benchmark::State& loop) {
    const GameState state = playedState();
    for (auto _ : loop) {
        benchmark::DoNotOptimize(NrbfWriter::write(state));
    }
}
BENCHMARK(StreamWrite);

void StreamRead(benchmark::State& loop) {
    const std::vector<std::uint8_t> stream = NrbfWriter::write(playedState());
    for (auto _ : loop) {
        benchmark::DoNotOptimize(NrbfReader::read(stream));
    }
}
BENCHMARK(StreamRead);

void EncodeWithCipher(benchmark::State& loop) {
    const SaveData saveData;
    const GameState state = playedState();
    for (auto _ : loop) {
        benchmark::DoNotOptimize(saveData.encode(state));
    }
}
BENCHMARK(EncodeWithCipher);

void DecodeWithCipher(benchmark::State& loop) {
    const SaveData saveData;
    const std::vector<std::uint8_t> file = saveData.encode(playedState());
    for (auto _ : loop) {
        benchmark::DoNotOptimize(saveData.decode(file));
    }
}
BENCHMARK(DecodeWithCipher);

// What a save costs the frame that makes it: the record encoded and handed to the writer.
void SaveOnTheFrameThread(benchmark::State& loop) {
    const ScratchDataDirectory directory;
    SaveData saveData;
    SaveData::gameState() = playedState();
    for (auto _ : loop) {
        saveData.Save();
        loop.PauseTiming();
        saveData.waitUntilWritten();
        loop.ResumeTiming();
    }
    SaveData::gameState() = GameState{};
}
BENCHMARK(SaveOnTheFrameThread)->Unit(benchmark::kMicrosecond);

// A save until it is on the disk: backup, write and syncs on the writer's thread.
void SaveToDisk(benchmark::State& loop) {
    const ScratchDataDirectory directory;
    SaveData saveData;
    SaveData::gameState() = playedState();
    for (auto _ : loop) {
        saveData.Save();
        saveData.waitUntilWritten();
    }
    SaveData::gameState() = GameState{};
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMicrosecond);

void LoadFromDisk(benchmark::State& loop) {
    const ScratchDataDirectory directory;
    SaveData saveData;
    SaveData::gameState() = playedState();
    saveData.Save();
    for (auto _ : loop) {
        saveData.Load();
    }
    SaveData::gameState() = GameState{};
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMicrosecond);

void PreferenceWrite(benchmark::State& loop) {
    const ScratchDataDirectory directory;
    FileKeyValueStore store(directory.path() / FileKeyValueStore::fileName);
    int value = 0;
    for (auto _ : loop) {
        store.setInt(PreferenceKeys::hasShownConsent, value ^= 1);
    }
}
BENCHMARK(PreferenceWrite)->Unit(benchmark::kMicrosecond);

} // namespace
