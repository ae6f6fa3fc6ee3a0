/*
 * Sells boosts by cell index: canBuy decides, then buy takes any gold due and applies the effect.
 * The cash-drop and double-income cells only ask for an advert here, and their reward is paid
 * later by boost::adDidFinish.
 */
#include "model/BoostShop.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"

#include <cstddef>

int BoostShop::goldCost(int index) {
    // The 0 for an index out of range does not make it free, since canBuy refuses such an index
    // itself.
    return index >= 0 && index < count ? goldCosts[static_cast<std::size_t>(index)] : 0;
}

bool BoostShop::canBuy(int index) {
    if (index < 0 || index >= count) {
        return false;
    }
    // Limited by time left rather than gold, so it can be topped up while still running.
    if (index == doubleIncomeCell) {
        return Brain::boost().getDoubleIncomeTimeLeftSeconds() < doubleIncomeTopUpLimitSeconds;
    }
    if (index == cashDropCell) {
        return Brain::boost().getTimeTillNextAdDropSeconds() <= 0.0f;
    }
    return Brain::world().getGoldValue() >= goldCost(index);
}

bool BoostShop::buy(int index, double incomePerSecond) {
    if (!canBuy(index)) {
        return false;
    }
    Components::world& world = Brain::world();
    Components::boost& boost = Brain::boost();
    if (!isAdvertCell(index)) {
        world.setGold(world.gold() - goldCost(index));
        ModelHooks::current().happened(GameEvent::Purchase);
    }
    if (index == cashDropCell) {
        boost.didStartCashDropAd(incomePerSecond);
    } else if (index == doubleIncomeCell) {
        boost.didStartDoubleIncomeAd();
    } else if (index < static_cast<int>(timeWarpHours.size())) {
        world.addToBank(incomePerSecond * 60 * 60 * timeWarpHours[static_cast<std::size_t>(index)]);
    } else if (const int multiple = index - firstMultipleCell;
               multiple >= 0 && multiple < static_cast<int>(multiples.size())) {
        // Multiples compound: a multiplier of 3 times a bought 2 becomes 6.
        boost.setGlobalMultiplier(boost.globalMultiplier() * multiples[static_cast<std::size_t>(multiple)]);
    }
    return true;
}
