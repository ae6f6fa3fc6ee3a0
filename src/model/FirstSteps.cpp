/*
 * Walks the player through the hints by comparing each frame's observation with a baseline taken
 * when the current step was first seen. The stored count of finished steps doubles as the number
 * of the step due. observe moves that count on, while shows only reads it.
 */
#include "model/FirstSteps.h"

#include "model/PreferenceKeys.h"
#include "platform/Platform.h"

#include <array>

namespace {

// Indexed by Step, so the order must match the enum; count has no text and must not be passed to
// text.
constexpr std::array<const char*, FirstSteps::count> texts{
    "Tap a price below to buy your first generator",
    "Tap the cash to gather it into your bank",
    "Tap a large ball to break it into smaller ones",
    "A machine is full: open Upgrades to make it faster",
};

} // namespace

FirstSteps::Step FirstSteps::due() {
    const int done = Platform::preferences().getInt(PreferenceKeys::firstSteps, 0);
    // Stored numbers outside the steps, negative ones included, read as finished.
    return done >= 0 && done < count ? static_cast<Step>(done) : count;
}

void FirstSteps::skip() { store(count); }

void FirstSteps::store(int done) { Platform::preferences().setInt(PreferenceKeys::firstSteps, done); }

const char* FirstSteps::text(Step step) { return texts[static_cast<std::size_t>(step)]; }

bool FirstSteps::shows(const Observed& now) {
    const Step step = due();
    return step != count && (step != UpgradeFullMachine || now.machineFull);
}

void FirstSteps::observe(const Observed& now) {
    const Step step = due();
    if (step == count) {
        return;
    }
    if (!since && step == BuyGenerator && (now.generatorLevels > 0 || now.gathers > 0)) {
        // A factory played before the hints came: its player is past the first steps.
        skip();
        return;
    }
    if (since && didWhatItAsks(step, *since, now)) {
        store(step + 1);
    }
    // The baseline is renewed when the step changes, so balls tapped during an earlier step do not
    // complete BreakLargeBall.
    if (!since || due() != step) {
        since = now;
    }
}

bool FirstSteps::didWhatItAsks(Step step, const Observed& since, const Observed& now) {
    switch (step) {
    case GatherCash:
        return now.gathers > since.gathers;
    case BuyGenerator:
        return now.generatorLevels > since.generatorLevels;
    case BreakLargeBall:
        return now.ballsTapped > since.ballsTapped;
    // Judged by the current frame alone: both conditions must hold together, and the baseline
    // plays no part.
    case UpgradeFullMachine:
        return now.machineFull && now.upgradesTabOpen;
    case count:
        break;
    }
    return false;
}
