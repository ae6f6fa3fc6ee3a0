/*
 * Turns the two stored hammer levels into stroke speed, height, prices and panel texts, and buys
 * the next level. The class keeps no level itself: reads and purchases both go through levelIn to
 * the live game record, so a bought level shows in the next call.
 */
#include "model/Hammer.h"

#include "model/Brain.h"
#include "model/UpgradePrice.h"

namespace Components {

// Level 1 gives 1.0 and each further level adds 0.5, so level 29 gives 15.0.
float hammer::getSpeedMultiple() const { return static_cast<float>(speedLevel() - 1) * 0.5f + 1.0f; }

float hammer::getHeightMultiple() const { return static_cast<float>(heightLevel() - 1) * 0.25f + 3.0f; }

std::int32_t& hammer::levelIn(GameState& state, type option) {
    return option == type::speed ? state.speedLevel_Hammer : state.heightLevel_Hammer;
}

bool hammer::isMaxLevel(type option) const { return getLevel(option) >= getMaxLevel(option); }

double hammer::getCostValueAtLevel(type option, std::int32_t level) {
    if (option == type::speed) {
        return UpgradePrice::at(initialSpeedCost, 10.0, 0.605f, level);
    }
    return UpgradePrice::at(initialHeightCost, 10.0, 0.495f, level);
}

std::string hammer::getCostDisplay(type option) const { return Brain::convertValueToDisplay(getCostValue(option)); }

std::string hammer::getUpgradeTitle(type option) const { return option == type::speed ? "Speed" : "Height"; }

std::string hammer::getInfo(type option) const {
    if (option == type::speed) {
        return Brain::oneDecimal(static_cast<double>(getSpeedMultiple())) + "m/s";
    }
    return Brain::oneDecimal(static_cast<double>(getHeightMultiple())) + "m";
}

// The level is tested first, so no price is worked out for a step past the top.
bool hammer::canBuy(type option) const { return !isMaxLevel(option) && UpgradePrice::affordable(getCostValue(option)); }

LevelledPurchase hammer::purchase(type option) const {
    // The lambda captures option by value, so it stays usable after this call and without the
    // hammer.
    return {getLevel(option), getMaxLevel(option), [option](std::int32_t level) { return getCostValueAtLevel(option, level); }};
}

bool hammer::buy(type option) {
    return UpgradePrice::pay(getCostValue(option), levelIn(GameState::live(), option), getMaxLevel(option));
}

} // namespace Components
