#pragma once

#include "platform/InstanceSlot.h"

#include <cstdint>
#include <memory>

// Animates additions to the bank: a tenth at once, the rest in ticks 0.04 s apart, paused
// while an overlay or a full-screen advert shows and going on when the pause ends.
class BankTimer {
public:
    static constexpr double tickSeconds = 0.04;
    static constexpr std::int32_t ticksPerAddition = 10;

    // The timer in use; additions to the bank go through it.
    static BankTimer* self();

    BankTimer();
    BankTimer(const BankTimer&) = delete;
    BankTimer& operator=(const BankTimer&) = delete;

    double valueIncrement = 0;
    std::int32_t iterations = 0;

    // Starts crediting valueToAdd over ten ticks; time is not used.
    void addToBankWithTimer(float time, double valueToAdd);
    // One tick, crediting nothing while the animation is paused; rescheduled while ticks remain.
    void bankTimerLoop();
    // Credits every pending tick at once.
    void creditPendingTicks();
    // What the pending ticks still add to the bank.
    double pendingAmount() const { return valueIncrement * iterations; }

private:
    // The next tick, unless one is on its way already.
    void scheduleTick();

    InstanceSlot<BankTimer> slot;
    bool tickScheduled = false;
    // Lets scheduled ticks notice that their timer is gone.
    std::shared_ptr<BankTimer*> alive;
};
