#include "model/Hammer.h"

#include "model/Brain.h"
#include "model/NumberNotation.h"
#include "model/UpgradePrice.h"

namespace Components {

float hammer::getSpeedMultiple() const { return static_cast<float>(speedLevel() - 1) * 0.5f + 1.0f; }

float hammer::getHeightMultiple() const { return static_cast<float>(heightLevel() - 1) * 0.25f + 3.0f; }

std::int32_t& hammer::levelIn(GameState& state, type option) {
    return option == type::speed ? state.speedLevel_Hammer : state.heightLevel_Hammer;
}

bool hammer::isMaxLevel(type option) const {
    return getLevel(option) >= (option == type::speed ? maxSpeedLevel : maxHeightLevel);
}

double hammer::getCostValue(type option) const {
    if (option == type::speed) {
        return UpgradePrice::at(initialSpeedCost, 10.0, 0.605f, speedLevel());
    }
    return UpgradePrice::at(initialHeightCost, 10.0, 0.495f, heightLevel());
}

std::string hammer::getCostDisplay(type option) const { return NumberNotation::money(getCostValue(option)); }

std::string hammer::getUpgradeTitle(type option) const { return option == type::speed ? "Speed" : "Height"; }

std::string hammer::getInfo(type option) const {
    if (option == type::speed) {
        return Brain::oneDecimal(static_cast<double>(getSpeedMultiple())) + "m/s";
    }
    return Brain::oneDecimal(static_cast<double>(getHeightMultiple())) + "m";
}

bool hammer::canBuy(type option) const { return !isMaxLevel(option) && UpgradePrice::affordable(getCostValue(option)); }

bool hammer::buy(type option) {
    return UpgradePrice::pay(getCostValue(option), levelIn(GameState::live(), option),
                             option == type::speed ? maxSpeedLevel : maxHeightLevel);
}

} // namespace Components
