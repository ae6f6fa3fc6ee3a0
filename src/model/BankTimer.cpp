/*
 * Spreads an addition to the bank over several delayed calls. addToBankWithTimer sets the step and
 * runs bankTimerLoop, which credits one step and has scheduleTick bring it back until iterations
 * reaches 0. The pause flags are read afresh on each tick.
 */
#include "model/BankTimer.h"

#include "model/Brain.h"
#include "model/Utilities.h"
#include "platform/Log.h"
#include "platform/Platform.h"

BankTimer* BankTimer::self() {
    return InstanceSlot<BankTimer>::get();
}

namespace {
const char* trueOrFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

BankTimer::BankTimer() : slot(*this), alive(std::make_shared<BankTimer*>(this)) {}

void BankTimer::addToBankWithTimer(float, double valueToAdd) {
    Log::detail(std::string("AddToBank stopUpdate:") + trueOrFalse(Brain::world().stopUpdate) +
                "  stopUpdateAds:" + trueOrFalse(Brain::world().stopUpdateAds));
    // Must come first: the next lines overwrite valueIncrement and iterations, and the unpaid rest
    // of an earlier addition would be lost.
    creditPendingTicks();
    // Adding 50 makes steps of 5: one is credited at once, if not paused, and nine follow over
    // 0.36 s.
    valueIncrement = valueToAdd / ticksPerAddition;
    iterations = ticksPerAddition;
    bankTimerLoop();
}

void BankTimer::bankTimerLoop() {
    if (iterations == 0) {
        return;
    }
    // While paused the ticks keep coming and credit nothing, so the top-up goes on from
    // where it stopped as soon as the pause ends.
    if (!Brain::world().stopUpdateAds && !Brain::world().stopUpdate) {
        iterations -= 1;
        Brain::world().setBank(Utilities::clampDouble(Brain::world().bank() + valueIncrement));
    }
    if (iterations > 0) {
        scheduleTick();
    }
}

void BankTimer::scheduleTick() {
    // A new addition reuses a tick already on its way; a second chain would run the steps down too
    // fast.
    if (tickScheduled) {
        return;
    }
    tickScheduled = true;
    // Held weakly, so a tick that arrives after the timer is destroyed does nothing.
    std::weak_ptr<BankTimer*> timer = alive;
    Platform::delayedCalls().callAfter(tickSeconds, [timer] {
        if (auto owner = timer.lock()) {
            (*owner)->tickScheduled = false;
            (*owner)->bankTimerLoop();
        }
    });
}

void BankTimer::creditPendingTicks() {
    if (iterations > 0) {
        Brain::world().setBank(Utilities::clampDouble(Brain::world().bank() + valueIncrement * iterations));
        iterations = 0;
    }
}
