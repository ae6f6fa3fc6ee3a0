#include "model/Brain.h"

#include "model/ModelHooks.h"
#include "persistence/PreferenceKeys.h"
#include "platform/Platform.h"

Components::grinder Brain::grinder;
Components::hammer Brain::hammer;
Components::world Brain::world;
std::array<std::unique_ptr<Components::source>, Brain::sourceCount> Brain::sourceArray;
Components::prestige Brain::prestige;
Components::boost Brain::boost;
Components::luckyball Brain::luckyball;
Components::sourceGraphics Brain::sourceGraphics;
Components::achievement Brain::achievement;
bool Brain::isBoostRW = true;
bool Brain::isAchievementRW = false;

bool Brain::hasChosenConsent() { return Platform::preferences().getInt(PreferenceKeys::hasShownConsent, 0) != 0; }

void Brain::setHasChosenConsent(bool) { Platform::preferences().setInt(PreferenceKeys::hasShownConsent, 1); }

bool Brain::analyticConsent() { return Platform::preferences().getInt(PreferenceKeys::analyticConsent, 1) != 0; }

void Brain::setAnalyticConsent(bool value) {
    Platform::preferences().setInt(PreferenceKeys::analyticConsent, value ? 1 : 0);
    setHasChosenConsent(true);
}

bool Brain::adConsent() { return Platform::preferences().getInt(PreferenceKeys::adConsent, 1) != 0; }

void Brain::setAdConsent(bool value) { Platform::preferences().setInt(PreferenceKeys::adConsent, value ? 1 : 0); }

void Brain::resetModel() {
    grinder = {};
    hammer = {};
    world = {};
    for (auto& slot : sourceArray) {
        slot.reset();
    }
    prestige = {};
    boost = {};
    luckyball = {};
    sourceGraphics = {};
    achievement = {};
    isBoostRW = true;
    isAchievementRW = false;
}

void Brain::start() {
    prestige.newMetaUser = true;
    for (int k = 0; k < sourceCount; ++k) {
        sourceArray[static_cast<std::size_t>(k)] = std::make_unique<Components::source>();
        sourceArray[static_cast<std::size_t>(k)]->tag = k;
    }
    luckyball.start();
}

void Brain::update(float dt) {
    idleTimer -= dt;
    if (!(idleTimer > 0)) {
        idleTimer = timeStepIdle;
        world.updateAverageIncome(timeStepIdle);
        luckyball.update(timeStepIdle);
        ModelHooks::current().SaveHighScore(world.getIndexFormattedForGameCenter());
    }
    updateTimer -= dt;
    if (!(updateTimer > 0)) {
        updateTimer = timeStep;
        world.persistCash();
        achievement.increment(Components::achievement::type::minutesInApp, static_cast<double>(timeStep / 60.0f));
    }
}
