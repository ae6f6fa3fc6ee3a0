#pragma once

#include "platform/Clock.h"
#include "platform/DelayedCallQueue.h"
#include "platform/KeyValueStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"
#include "platform/WebBrowser.h"
#include "platform/services/AdvertisingSdk.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/LeaderboardService.h"

#include <filesystem>
#include <memory>

// The platform services the game reaches from anywhere on the main thread.
// Start-up (and each test) installs the implementations; defaults work without any set-up.
class Platform {
public:
    static Clock& clock();
    static KeyValueStore& preferences();
    static RandomSource& random();
    static AnalyticsService& analytics();
    static AdvertisingSdk& advertising();
    static LeaderboardService& leaderboard();
    static WebBrowser& browser();
    static ResourceLoader& resources();
    // Delayed calls in game time, advanced by the frame loop.
    static DelayedCallQueue& delayedCalls();
    // The directory of the player's files: the save file and the key-value store.
    static const std::filesystem::path& dataDirectory();

    static void setClock(std::shared_ptr<Clock> clock);
    static void setPreferences(std::shared_ptr<KeyValueStore> store);
    static void setRandom(std::shared_ptr<RandomSource> random);
    static void setAnalytics(std::shared_ptr<AnalyticsService> analytics);
    static void setAdvertising(std::shared_ptr<AdvertisingSdk> advertising);
    static void setLeaderboard(std::shared_ptr<LeaderboardService> leaderboard);
    static void setBrowser(std::shared_ptr<WebBrowser> browser);
    static void setResources(std::shared_ptr<ResourceLoader> loader);
    static void setDataDirectory(std::filesystem::path directory);

    // Back to the defaults: system clock, in-memory store, random seed from the machine,
    // no analytics, no advertising, a leaderboard that never signs in, a browser that only
    // logs the addresses, no resources, an empty delayed-call queue, the default data directory.
    static void reset();
};
