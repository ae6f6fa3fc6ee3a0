/*
 * Works out what each grinder upgrade gives, costs and is called from the levels in the live game
 * state. Each switch handles size after the loop of cases, so that every path returns a value.
 * Prices come from UpgradePrice, which also judges whether one can be paid and takes the payment.
 */
#include "model/Grinder.h"

#include "model/Brain.h"
#include "model/UpgradePrice.h"

namespace Components {

// Level 1 gives 2.0 and the top level, 31, gives 30 / 12 + 2 = 4.5.
float grinder::getSpeedMultiple() const { return static_cast<float>(speedLevel() - 1) / 12.0f + 2.0f; }

// Runs from 4.0 at level 1 to about 7.6 at level 13.
float grinder::getTeethSizeMultiple() const {
    return static_cast<float>(teethSizeLevel() - 1) / 3.3333333f + 4.0f;
}

// Runs from 10 at level 1 to about 16 at level 21.
float grinder::getSizeMultiple() const { return static_cast<float>(sizeLevel() - 1) * 0.3f + 10.0f; }

// Returns a reference into the given state, so buy can hand the stored level itself to
// UpgradePrice::pay.
std::int32_t& grinder::levelIn(GameState& state, type option) {
    switch (option) {
    case type::speed:
        return state.speedLevel_Grinder;
    case type::teethSize:
        return state.teethSizeLevel_Grinder;
    case type::teethCount:
        return state.teethCountLevel_Grinder;
    case type::size:
        break;
    }
    return state.sizeLevel_Grinder;
}

std::int32_t grinder::getMaxLevel(type option) const {
    switch (option) {
    case type::speed:
        return MaxLevels::maxSpeed;
    case type::teethSize:
        return MaxLevels::maxTeethSize;
    case type::teethCount:
        return MaxLevels::maxTeethCount;
    case type::size:
        break;
    }
    return MaxLevels::maxSize;
}

double grinder::getCostValueAtLevel(type option, std::int32_t level) {
    switch (option) {
    case type::speed:
        return UpgradePrice::at(initialSpeedCost, 10.0, 0.6f, level);
    case type::teethSize:
        return UpgradePrice::at(initialTeethSizeCost, 10.0, 1.05f, level);
    case type::teethCount:
        return UpgradePrice::at(initialTeethCountSizeCost, 10.0, 0.95f, level);
    case type::size:
        break;
    }
    // The single-precision 10.1 widens to about 10.10000038, so writing a plain 10.1 would pass a
    // slightly different number.
    return UpgradePrice::at(initialSizeCost, static_cast<double>(10.1f), 0.94f, level);
}

std::string grinder::getCostDisplay(type option) const { return Brain::convertValueToDisplay(getCostValue(option)); }

std::string grinder::getUpgradeTitle(type option) const {
    switch (option) {
    case type::speed:
        return "Speed";
    case type::teethSize:
        return "Teeth Size";
    case type::teethCount:
        return "Teeth";
    case type::size:
        break;
    }
    return "Size";
}

std::string grinder::getInfo(type option) const {
    switch (option) {
    case type::speed:
        // Uses the older formatter, so the first level reads "2.00m/s" where the sizes have one
        // decimal.
        return Brain::convertValueToDisplayNoDollarOld(static_cast<double>(getSpeedMultiple())) + "m/s";
    case type::teethSize:
        return Brain::oneDecimal(static_cast<double>(getTeethSizeMultiple())) + "cm";
    case type::teethCount:
        return std::to_string(getTeethCount());
    case type::size:
        break;
    }
    return Brain::oneDecimal(static_cast<double>(getSizeMultiple())) + "m";
}

// The cap is tested separately because getCostValue still gives a price at the top level.
bool grinder::canBuy(type option) const { return !isMaxLevel(option) && UpgradePrice::affordable(getCostValue(option)); }

LevelledPurchase grinder::purchase(type option) const {
    // The lambda copies option and calls a static function, so it stays valid after this grinder
    // is gone.
    return {getLevel(option), getMaxLevel(option), [option](std::int32_t level) { return getCostValueAtLevel(option, level); }};
}

// The price is worked out before pay runs, so it belongs to the level held now although pay
// receives that level by reference.
bool grinder::buy(type option) { return UpgradePrice::pay(getCostValue(option), levelIn(GameState::live(), option), getMaxLevel(option)); }

} // namespace Components
