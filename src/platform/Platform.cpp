#include "platform/Platform.h"

#include "platform/DataDirectory.h"
#include "platform/DiscardingAnalyticsSink.h"
#include "platform/EmptyResourceLoader.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"

#include <random>

namespace {

struct Services {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    std::shared_ptr<KeyValueStore> preferences = std::make_shared<MemoryKeyValueStore>();
    std::shared_ptr<RandomSource> random = std::make_shared<SeededRandom>(std::random_device{}());
    std::shared_ptr<AnalyticsSink> analytics = std::make_shared<DiscardingAnalyticsSink>();
    std::shared_ptr<ResourceLoader> resources = std::make_shared<EmptyResourceLoader>();
    DelayedCallQueue delayedCalls;
    std::filesystem::path dataDirectory = DataDirectory::defaultPath();
};

Services& services() {
    static Services instance;
    return instance;
}

} // namespace

Clock& Platform::clock() { return *services().clock; }
KeyValueStore& Platform::preferences() { return *services().preferences; }
RandomSource& Platform::random() { return *services().random; }
AnalyticsSink& Platform::analytics() { return *services().analytics; }
ResourceLoader& Platform::resources() { return *services().resources; }
DelayedCallQueue& Platform::delayedCalls() { return services().delayedCalls; }
const std::filesystem::path& Platform::dataDirectory() { return services().dataDirectory; }

void Platform::setClock(std::shared_ptr<Clock> clock) { services().clock = std::move(clock); }
void Platform::setPreferences(std::shared_ptr<KeyValueStore> store) { services().preferences = std::move(store); }
void Platform::setRandom(std::shared_ptr<RandomSource> random) { services().random = std::move(random); }
void Platform::setAnalytics(std::shared_ptr<AnalyticsSink> sink) { services().analytics = std::move(sink); }
void Platform::setResources(std::shared_ptr<ResourceLoader> loader) { services().resources = std::move(loader); }

void Platform::setDataDirectory(std::filesystem::path directory) {
    services().dataDirectory = std::move(directory);
}

void Platform::reset() { services() = Services{}; }
