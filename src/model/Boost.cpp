#include "model/Boost.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/Utilities.h"
#include "platform/Log.h"

#include <algorithm>

namespace Components {

namespace {
// Seconds from now until a stamp, never below zero; computed wide so no stamp overflows.
float secondsUntil(std::int64_t stamp) {
    const std::int64_t now = Utilities::timeSince1970();
    return static_cast<float>(std::max<std::int64_t>(0, stamp - now));
}
} // namespace

float boost::getDoubleIncomeTimeLeftSeconds() const {
    return secondsUntil(doubleIncomeEndTimeStamp());
}

void boost::addDoubleIncomeTimeSeconds(std::int32_t seconds) {
    const std::int32_t now = Utilities::timeSince1970();
    if (now < doubleIncomeEndTimeStamp()) {
        setDoubleIncomeEndTimeStamp(doubleIncomeEndTimeStamp() + seconds);
    } else {
        setDoubleIncomeEndTimeStamp(now + seconds);
    }
}

float boost::getTimeTillNextAdDropSeconds() const {
    return secondsUntil(static_cast<std::int64_t>(timeSinceLastAdDrop()) + adCooldownSeconds);
}

float boost::getTimeTillNextAdDoubleSeconds() const {
    return secondsUntil(static_cast<std::int64_t>(timeSinceLastAdDouble()) + adCooldownSeconds);
}

void boost::didStartDoubleIdleAd() {
    lastIndex = doubleIdleIndex;
    Brain::world().collectHalfDoubleIdleIncome();
}

void boost::didStartDoubleCashAd() {
    lastIndex = doubleCashIndex;
}

void boost::adDidFinish() {
    switch (lastIndex) {
    case doubleCashIndex:
        Brain::world().convertDoubleCashToBank();
        break;
    case doubleIdleIndex:
        Brain::world().collectRemainderDoubleIdleIncome();
        break;
    case cashDropIndex:
        Brain::world().addToBank(cashDropIncome * 60 * 60 * 2);
        setTimeSinceLastAdDrop(Utilities::timeSince1970());
        break;
    case doubleIncomeIndex:
        addDoubleIncomeTimeSeconds(doubleIncomeAdSeconds);
        setTimeSinceLastAdDouble(Utilities::timeSince1970());
        break;
    default:
        Log::write("invalid did finish index");
        break;
    }
    ModelHooks::current().refreshCurrentPanel();
}

} // namespace Components
