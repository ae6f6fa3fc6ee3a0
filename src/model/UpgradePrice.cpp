/*
 * Prices upgrades on an exponential curve scaled by prestige, and performs the purchase on a level
 * the caller passes by reference.
 */
#include "model/UpgradePrice.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/Utilities.h"

#include <cmath>

double UpgradePrice::at(float base, double growth, float step, std::int32_t level) {
    // Level 1 gives exponent 0, so the price is base itself. With growth 10 and step 0.93, level 3
    // gives 1.86, about 72.4 times base.
    const float exponent = static_cast<float>(level - 1) * step;
    return Utilities::clampDouble(static_cast<double>(base) * std::pow(growth, static_cast<double>(exponent)) *
                                  Brain::prestige().adjustedCostMultiple());
}

bool UpgradePrice::affordable(double price) { return price <= Utilities::clampDouble(Brain::world().bank()); }

bool UpgradePrice::pay(double price, std::int32_t& level, std::int32_t maxLevel) {
    if (level >= maxLevel || !affordable(price)) {
        return false;
    }
    Brain::world().setBank(Brain::world().bank() - price);
    level += 1;
    ModelHooks::current().happened(GameEvent::Purchase);
    return true;
}
