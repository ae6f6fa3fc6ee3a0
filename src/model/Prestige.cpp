/*
 * Prices a prestige, works out the multiples that follow from its level, and carries it out. Cost
 * and collect multiples share levelMultiple, which stops growing at multipleLevelCap.
 * commitPrestige checks the price, raises the level, resets the world, reports the event and
 * restarts the lucky ball countdown.
 */
#include "model/Prestige.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/NumberNotation.h"
#include "model/Utilities.h"

#include <algorithm>
#include <cmath>

namespace Components {

namespace {
double levelMultiple(std::int32_t level) {
    const int capped = std::clamp(level, 0, prestige::multipleLevelCap);
    return std::pow(prestige::levelBase, capped);
}
} // namespace

double prestige::adjustedCostMultiple() const { return Utilities::clampDouble(levelMultiple(prestigeLevel())); }

double prestige::adjustedCollectMultiple() const {
    const double level = static_cast<double>(prestigeLevel());
    // The falling factor uses the uncapped level, so it goes on shrinking past the cap. At level 2
    // it is 0.81 here and about 0.614 for a newMetaUser.
    if (!newMetaUser) {
        return Utilities::clampDouble(levelMultiple(prestigeLevel()) * std::pow(0.9, level));
    }
    return Utilities::clampDouble(levelMultiple(prestigeLevel()) * std::pow(0.85, level) *
                                  static_cast<double>(0.85f));
}

double prestige::getPrestigeCost() const { return Utilities::clampDouble(adjustedCostMultiple() * priceBase); }

std::string prestige::getPrestigeCostDisplay() const { return NumberNotation::money(getPrestigeCost()); }

bool prestige::canPrestige() const {
    // A bank exactly equal to the cost is not enough.
    return getPrestigeCost() < Brain::world().bank() && prestigeLevel() < maxPrestigeLevel;
}

bool prestige::commitPrestige() {
    if (!canPrestige()) {
        return false;
    }
    setPrestigeLevel(prestigeLevel() + 1);
    // Tests the level already raised, so levels 1 to 6 set indices 5 to 10.
    if (prestigeLevel() <= 6) {
        Brain::world().setEasterEggIndex(prestigeLevel() + 4);
    }
    Brain::world().prestigeReset();
    ModelHooks::current().happened(GameEvent::Prestige);
    Brain::luckyball().timeTillNextLuckyBall = luckyball::drawNextCountdown();
    return true;
}

std::string prestige::getPrestigeInfo() const { return prestigeLevel() < 6 ? "+Theme" : "Boost"; }

} // namespace Components
