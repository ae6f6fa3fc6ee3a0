/*
 * Serves as the model's access point: the static accessors fetch each component from the current
 * ModelState on every call, so they follow whichever state is current and cache nothing. A Brain
 * instance itself holds just two countdowns. start fills the generator slots, which are empty
 * pointers before it, and update then takes each frame's time and runs the averaging and cash
 * steps when their countdowns end. The consent functions bypass the model and go straight to the
 * preferences.
 */
#include "model/Brain.h"

#include "model/ModelHooks.h"
#include "model/ModelState.h"
#include "model/PreferenceKeys.h"
#include "platform/Platform.h"

namespace {

ModelState& model() {
    return ModelState::current();
}

} // namespace

Components::grinder& Brain::grinder() {
    return model().grinder;
}
Components::hammer& Brain::hammer() {
    return model().hammer;
}
Components::world& Brain::world() {
    return model().world;
}
std::array<std::unique_ptr<Components::source>, Brain::sourceCount>& Brain::sourceArray() {
    return model().sourceArray;
}
Components::prestige& Brain::prestige() {
    return model().prestige;
}
Components::boost& Brain::boost() {
    return model().boost;
}
Components::luckyball& Brain::luckyball() {
    return model().luckyball;
}
Components::sourceGraphics& Brain::sourceGraphics() {
    return model().sourceGraphics;
}
Components::achievement& Brain::achievement() {
    return model().achievement;
}
RewardedAdverts& Brain::rewardedAdverts() {
    return model().rewardedAdverts;
}

PlayStatistics& Brain::statistics() {
    return model().statistics;
}
// True with nothing pending as well. A pending AchievementGold makes both this and isAchievementRW
// true, so a caller choosing between them has to test isAchievementRW first.
bool Brain::isBoostRW() {
    const std::optional<PendingReward>& pending = model().rewardedAdverts.pending();
    return !pending || !std::holds_alternative<Reward::LuckyPrize>(*pending);
}
bool Brain::isAchievementRW() {
    const std::optional<PendingReward>& pending = model().rewardedAdverts.pending();
    return pending && std::holds_alternative<Reward::AchievementGold>(*pending);
}

bool Brain::hasChosenConsent() {
    return Platform::preferences().getInt(PreferenceKeys::hasShownConsent, 0) != 0;
}

void Brain::setHasChosenConsent(bool) {
    Platform::preferences().setInt(PreferenceKeys::hasShownConsent, 1);
}

// Reads true when nothing is stored, so it is no proof of a choice; analyticConsentGiven adds that
// test.
bool Brain::analyticConsent() {
    return Platform::preferences().getInt(PreferenceKeys::analyticConsent, 1) != 0;
}

void Brain::setAnalyticConsent(bool value) {
    Platform::preferences().setInt(PreferenceKeys::analyticConsent, value ? 1 : 0);
    setHasChosenConsent(true);
}

bool Brain::adConsent() {
    return Platform::preferences().getInt(PreferenceKeys::adConsent, 1) != 0;
}

// Unlike setAnalyticConsent, this does not mark the choice as made, so adConsentGiven stays false
// until something else does.
void Brain::setAdConsent(bool value) {
    Platform::preferences().setInt(PreferenceKeys::adConsent, value ? 1 : 0);
}

bool Brain::analyticConsentGiven() {
    return hasChosenConsent() && analyticConsent();
}

bool Brain::adConsentGiven() {
    return hasChosenConsent() && adConsent();
}

// Calling it again replaces every generator, which leaves earlier pointers to them dangling.
void Brain::start() {
    prestige().newMetaUser = true;
    for (int k = 0; k < sourceCount; ++k) {
        auto& slot = sourceArray()[static_cast<std::size_t>(k)];
        slot = std::make_unique<Components::source>();
        slot->tag = k;
    }
    luckyball().start();
}

void Brain::update(float dt) {
    idleTimer -= dt;
    // Written as a negation so that a NaN countdown also fires and is reset, where a plain <= 0
    // test would leave it stuck.
    if (!(idleTimer > 0)) {
        // The countdown restarts in full and the overshoot is dropped, so a frame of 25 seconds
        // runs one ten-second step, not two.
        idleTimer = timeStepIdle;
        world().updateAverageIncome(timeStepIdle);
        luckyball().update(timeStepIdle);
        ModelHooks::current().SaveHighScore(world().getIndexFormattedForGameCenter());
    }
    updateTimer -= dt;
    if (!(updateTimer > 0)) {
        updateTimer = timeStep;
        world().persistCash();
        // Each one-second step adds 1/60 of a minute.
        achievement().increment(Components::achievement::type::minutesInApp,
                                static_cast<double>(timeStep / 60.0f));
    }
}
