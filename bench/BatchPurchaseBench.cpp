#include "model/BatchPurchase.h"
#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/MemoryKeyValueStore.h"
#include "session/GameSession.h"
#include "support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The longest quote a cell asks for: Max on the first generator with a bank that pays for every
// level up to the top, 9999 levels priced one by one. The Balls tab quotes one cell a frame.
void MaxBatchQuoteToTheTopLevel(benchmark::State& loop) {
    Log::setSink([](const std::string&) {});
    TemporaryDirectory folder;
    GameSession session{{.preferences = std::make_shared<MemoryKeyValueStore>(), .dataDirectory = folder.path()}};
    Brain brain;
    brain.start();
    const Components::source& generator = *Brain::sourceArray()[0];
    for (auto _ : loop) {
        benchmark::DoNotOptimize(BatchPurchase::quote(generator.purchase(), BuyAmount::Choice::Max, 1e300));
    }
    Log::setSink({});
}
BENCHMARK(MaxBatchQuoteToTheTopLevel)->Unit(benchmark::kMicrosecond);

} // namespace
