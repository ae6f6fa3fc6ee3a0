/*
 * Holds the process-wide services behind static accessors. They live in one Services object, built
 * whole with its defaults the first time an accessor or setter is called, and each setter swaps
 * one member. Accessors hand out plain references, so one kept across a setter or reset dangles if
 * the replaced service has no other owner.
 */
#include "platform/Platform.h"

#include "platform/DataDirectory.h"
#include "platform/EmptyResourceLoader.h"
#include "platform/LoggingWebBrowser.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/SeededRandom.h"
#include "platform/SystemClock.h"
#include "platform/services/DiscardingAnalytics.h"
#include "platform/services/NoAdvertising.h"
#include "platform/services/NoLeaderboard.h"

#include <random>

namespace {

struct Services {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    // Lost when the process ends; a lasting store has to come through setPreferences.
    std::shared_ptr<KeyValueStore> preferences = std::make_shared<MemoryKeyValueStore>();
    // Seeded from the system; a repeatable run needs its own source through setRandom.
    std::shared_ptr<RandomSource> random = std::make_shared<SeededRandom>(std::random_device{}());
    std::shared_ptr<AnalyticsService> analytics = std::make_shared<DiscardingAnalytics>();
    std::shared_ptr<AdvertisingSdk> advertising = std::make_shared<NoAdvertising>();
    std::shared_ptr<LeaderboardService> leaderboard = std::make_shared<NoLeaderboard>();
    std::shared_ptr<WebBrowser> browser = std::make_shared<LoggingWebBrowser>();
    std::shared_ptr<ResourceLoader> resources = std::make_shared<EmptyResourceLoader>();
    // Held by value and without a setter, so a reference to the queue stays valid even across
    // reset.
    DelayedCallQueue delayedCalls;
    std::filesystem::path dataDirectory = DataDirectory::defaultPath();
};

// Only the construction is guarded against concurrent callers. Setters take no lock, so call them
// before other threads use the services.
Services& services() {
    static Services instance;
    return instance;
}

} // namespace

Clock& Platform::clock() { return *services().clock; }
KeyValueStore& Platform::preferences() { return *services().preferences; }
RandomSource& Platform::random() { return *services().random; }
AnalyticsService& Platform::analytics() { return *services().analytics; }
AdvertisingSdk& Platform::advertising() { return *services().advertising; }
LeaderboardService& Platform::leaderboard() { return *services().leaderboard; }
WebBrowser& Platform::browser() { return *services().browser; }
ResourceLoader& Platform::resources() { return *services().resources; }
DelayedCallQueue& Platform::delayedCalls() { return services().delayedCalls; }
const std::filesystem::path& Platform::dataDirectory() { return services().dataDirectory; }

// The pointer must not be null, here and in the other service setters, because the accessors
// dereference it unchecked.
void Platform::setClock(std::shared_ptr<Clock> clock) { services().clock = std::move(clock); }
void Platform::setPreferences(std::shared_ptr<KeyValueStore> store) { services().preferences = std::move(store); }
void Platform::setRandom(std::shared_ptr<RandomSource> random) { services().random = std::move(random); }
void Platform::setAnalytics(std::shared_ptr<AnalyticsService> analytics) { services().analytics = std::move(analytics); }
void Platform::setAdvertising(std::shared_ptr<AdvertisingSdk> advertising) {
    services().advertising = std::move(advertising);
}
void Platform::setLeaderboard(std::shared_ptr<LeaderboardService> leaderboard) {
    services().leaderboard = std::move(leaderboard);
}
void Platform::setBrowser(std::shared_ptr<WebBrowser> browser) { services().browser = std::move(browser); }
void Platform::setResources(std::shared_ptr<ResourceLoader> loader) { services().resources = std::move(loader); }

// Changes the stored path only: no folder is created, and services already set are not told.
void Platform::setDataDirectory(std::filesystem::path directory) {
    services().dataDirectory = std::move(directory);
}

// Assigns a newly built set over the old one: delayed calls still waiting are dropped without
// running, the queue's time returns to zero and the random source gets a new seed.
void Platform::reset() { services() = Services{}; }
