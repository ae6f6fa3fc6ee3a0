#pragma once

#include "platform/AnalyticsSink.h"
#include "platform/Clock.h"
#include "platform/DelayedCallQueue.h"
#include "platform/KeyValueStore.h"
#include "platform/RandomSource.h"
#include "platform/ResourceLoader.h"

#include <memory>

// The platform services the game reaches from anywhere on the main thread.
// Start-up (and each test) installs the implementations; defaults work without any set-up.
class Platform {
public:
    static Clock& clock();
    static KeyValueStore& preferences();
    static RandomSource& random();
    static AnalyticsSink& analytics();
    static ResourceLoader& resources();
    // Delayed calls in game time, advanced by the frame loop.
    static DelayedCallQueue& delayedCalls();

    static void setClock(std::shared_ptr<Clock> clock);
    static void setPreferences(std::shared_ptr<KeyValueStore> store);
    static void setRandom(std::shared_ptr<RandomSource> random);
    static void setAnalytics(std::shared_ptr<AnalyticsSink> sink);
    static void setResources(std::shared_ptr<ResourceLoader> loader);

    // Back to the defaults: system clock, in-memory store, random seed from the machine,
    // no analytics, no resources, an empty delayed-call queue.
    static void reset();
};
