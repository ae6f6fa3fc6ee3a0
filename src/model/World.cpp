/*
 * Runs the factory's money and its two world upgrades, gravity and ball period. A ball leaving the
 * factory adds to tempCash, which is folded into the saved cash and then gathered into the bank;
 * the same event feeds a store from which the average income is worked out. That average and the
 * last time stamp price the time away on resume, and the result goes to cash or waits for the
 * player to collect it. Upgrades change levels directly in the live GameState, and a prestige
 * reset puts levels, cash and bank back to their start.
 */
#include "model/World.h"

#include "model/BankTimer.h"
#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/NumberNotation.h"
#include "model/UpgradePrice.h"
#include "model/Utilities.h"
#include "model/WorldScale.h"

#include <algorithm>
#include <cmath>

namespace Components {

void world::particleDidExit(int ballId) {
    // ballId is a generator index; one out of range or without a generator earns nothing.
    if (ballId < 0 || ballId >= Brain::sourceCount || !Brain::sourceArray()[ballId]) {
        return;
    }
    double value = Brain::sourceArray()[ballId]->getCollectValue();
    value *= static_cast<double>(Brain::boost().globalMultiplier());
    if (Brain::boost().getDoubleIncomeTimeLeftSeconds() > 0) {
        value *= 2.0;
    }
    // Stored without the lucky multiple, which goes into tempCash alone. The average income
    // therefore stays free of it, and idleIncomeBetween can apply the lucky boosts itself without
    // counting them twice.
    temporaryIncomeStore += value;
    tempCash += value * Brain::luckyball().activeMultiple();
}

void world::persistCash() {
    setCash(Utilities::clampDouble(cash() + tempCash));
    // Cleared once it is in the saved cash, as getCashValue adds the two together.
    tempCash = 0;
}

void world::convertCashToBank() {
    // Folds in the unsaved cash first; otherwise it would be left out of this gathering.
    persistCash();
    addToBank(cash());
    setCash(0);
    ModelHooks::current().happened(GameEvent::CashGathered);
}

void world::convertDoubleCashToBank() {
    persistCash();
    // Cash of 100 banks 200 with both consents and 150 otherwise.
    const double multiple = Brain::adConsent() && Brain::analyticConsent() ? 2.0 : 1.5;
    addToBank(multiple * cash());
    setCash(0);
    ModelHooks::current().happened(GameEvent::CashGathered);
}

void world::addToBank(double valueToAdd) {
    // The timer takes the amount only while the sum stays below the ceiling and a timer exists;
    // otherwise the bank is set directly and clamped. The lifetime total grows at once on both
    // paths.
    if (bank() + valueToAdd < Utilities::maxMoney && BankTimer::self() != nullptr) {
        BankTimer::self()->addToBankWithTimer(0.0f, valueToAdd);
    } else {
        setBank(Utilities::clampDouble(bank() + valueToAdd));
    }
    setLifetimeBank(Utilities::clampDouble(lifetimeBank() + valueToAdd));
    ModelHooks::current().refreshCurrentPanel();
}

double world::getCashValue() const { return Utilities::clampDouble(cash() + tempCash); }

std::string world::getCashDisplay() const { return NumberNotation::money(getCashValue()); }

double world::getBankValue() const { return Utilities::clampDouble(bank()); }

std::string world::getBankDisplay() const { return NumberNotation::money(getBankValue()); }

std::int32_t world::getGoldValue() const {
    const double whole = std::trunc(gold());
    // Written as a negation so that NaN also lands here. Converting NaN or an out-of-range double
    // to an integer is undefined.
    if (!(whole < 2147483647.0)) {
        return 2147483647;
    }
    return whole < -2147483648.0 ? -2147483647 - 1 : static_cast<std::int32_t>(whole);
}

void world::addToGold(double valueToAdd) { setGold(gold() + valueToAdd); }

void world::updateAverageIncome(float timeIntervalSize) {
    // A moving average: three quarters of the old rate plus a quarter of the new one. An old rate
    // of 100 and 600 earned in 10 seconds give 75 + 15 = 90. The interval must be above zero.
    const float recent = static_cast<float>(temporaryIncomeStore) / timeIntervalSize * 0.25f;
    setIncomePerSecond(Utilities::clampDouble(incomePerSecond() * 3 * 0.25 + static_cast<double>(recent)));
    temporaryIncomeStore = 0;
    // Refreshed with each average, so the next absence is measured from the last update even if
    // appDidExit is not called.
    setLastTimeStamp(Utilities::timeSince1970());
}

namespace {

// The multiple of a lucky income boost that ended at endTime, averaged over the absence.
double shareOfMultiple(std::int64_t last, std::int64_t now, std::int64_t endTime, double multiple) {
    if (last >= endTime) {
        return 1.0;
    }
    if (now < endTime) {
        return multiple;
    }
    // Here last < endTime <= now, so the divisor is positive. A multiple of 4 that covers 25 of
    // 100 seconds gives 1 + 3 x 0.25 = 1.75.
    return 1.0 + (multiple - 1.0) * static_cast<double>(endTime - last) / static_cast<double>(now - last);
}

} // namespace

double world::idleIncomeBetween(std::int64_t last, std::int64_t now) const {
    // A clock set back between runs counts as no time away.
    const std::int64_t seconds = std::clamp<std::int64_t>(now - last, 0, maxIdleSeconds);
    double income = Utilities::clampDouble(incomePerSecond() * static_cast<double>(seconds));

    const std::int64_t doubleEnd = static_cast<std::int64_t>(Brain::boost().timeSinceLastAdDouble()) + 7200;
    // The saved rate is taken to include the doubling that ran at departure, so it is cut only for
    // the part after the end. If a quarter of the absence was still doubled, the factor is 0.5 x
    // 1.25 = 0.625, which is a quarter at full rate and three quarters at half.
    if (last < doubleEnd && doubleEnd <= now) {
        const double share = static_cast<double>(doubleEnd - last) / static_cast<double>(now - last);
        income *= 0.5 * (1.0 + share);
    }
    income *= shareOfMultiple(last, now, Brain::luckyball().quadIncomeEndTimeStamp(), 4.0);
    income *= shareOfMultiple(last, now, Brain::luckyball().octaIncomeEndTimeStamp(), 8.0);
    return Utilities::clampDouble(income);
}

bool world::didResumeFromIdle() {
    const std::int64_t last = lastTimeStamp();
    const std::int64_t now = Utilities::timeSince1970();
    const double earned = idleIncomeBetween(last, now);
    // A stamp of 0 means none was saved, so no time away is reported.
    const std::int64_t away = last == 0 ? 0 : std::max<std::int64_t>(now - last, 0);
    // Moved forward once the earnings are worked out, so the same absence is not paid again on the
    // next resume.
    setLastTimeStamp(static_cast<std::int32_t>(now));
    if (idleIncomeToCollect) {
        // An amount still waiting is never replaced: this absence adds to it, however short.
        idleIncome = Utilities::clampDouble(idleIncome + earned);
        idleSecondsAway += away;
        return true;
    }
    // Short absences skip the waiting amount and go to cash: with last at 1000, a return at 1045
    // is paid directly and one at 1046 waits.
    if (last + 45 >= now || last == 0) {
        setCash(Utilities::clampDouble(cash() + earned));
        idleIncome = 0;
        idleSecondsAway = 0;
        return false;
    }
    idleIncome = earned;
    idleIncomeToCollect = true;
    idleSecondsAway = away;
    return true;
}

void world::restoreWaitingIdleIncome(double amount, std::int64_t secondsAway) {
    // Turns away NaN as well as zero and negative amounts.
    if (!(amount > 0)) {
        return;
    }
    idleIncome = Utilities::clampDouble(amount);
    idleIncomeToCollect = true;
    idleSecondsAway = std::max<std::int64_t>(secondsAway, 0);
}

double world::waitingIdleIncome() const { return idleIncomeToCollect ? getIdleIncomeToCollect() : 0.0; }

std::int64_t world::waitingIdleSecondsAway() const { return idleIncomeToCollect ? idleSecondsAway : 0; }

double world::getIdleIncomeToCollect() const { return Utilities::clampDouble(idleIncome); }

std::string world::getIdleIncomeToCollectDisplay() const {
    return NumberNotation::money(getIdleIncomeToCollect());
}

void world::collectIdleIncome() {
    ModelHooks::current().happened(GameEvent::IdleIncomeGathered);
    addToBank(idleIncome);
    idleIncome = 0;
    idleIncomeToCollect = false;
}

// First of two payments. It keeps idleIncome for collectRemainderDoubleIdleIncome but clears the
// flag, so the amount no longer counts as waiting.
void world::collectHalfDoubleIdleIncome() {
    ModelHooks::current().happened(GameEvent::IdleIncomeGathered);
    addToBank(idleIncome);
    idleIncomeToCollect = false;
}

void world::collectRemainderDoubleIdleIncome() {
    // Together with the first payment, 100 comes to 200 with both consents and 150 without, the
    // same multiples as convertDoubleCashToBank.
    if (!(Brain::adConsent() && Brain::analyticConsent())) {
        idleIncome *= 0.5;
    }
    addToBank(idleIncome);
    idleIncome = 0;
    idleIncomeToCollect = false;
}

void world::appDidExit() { setLastTimeStamp(Utilities::timeSince1970()); }

float world::getGravityMultiple() const {
    // Level 1 gives 9.8, and level 18 gives (17 / 3.4 + 1) x 9.8 = 58.8.
    return (static_cast<float>(gravityLevel() - 1) / 3.4f + 1.0f) * 9.8f;
}

float world::calculateWorldGravity() const {
    constexpr float width = WorldScale::gameWidth;
    // The width cancels out apart from rounding, so the pull does not depend on it. The minus sign
    // points it downwards.
    return -((static_cast<float>(gravityLevel() - 1) / 3.4f + 1.0f) * 9.8f * width *
             (375.0f / width * WorldScale::gravityMultiplierRelativeToViewWidth));
}

double world::getPeriod() const { return getPeriodAtLevel(periodLevel()); }

double world::getPeriodAtLevel(std::int32_t level) {
    // Level 1 gives 5 and level 10 about 0.94. Levels start at 1; a level of 0 would give
    // infinity.
    return std::pow(static_cast<double>(level), static_cast<double>(-0.725f)) * 5.0;
}

std::int32_t& world::levelIn(GameState& state, type option) {
    // Returns a reference into the record, which lets buy raise the saved level in place through
    // UpgradePrice::pay.
    return option == type::gravity ? state.gravityLevel : state.periodLevel;
}

std::int32_t world::getLevel(type option) const { return levelIn(GameState::live(), option); }

double world::getCostValueAtLevel(type option, std::int32_t level) {
    if (option == type::gravity) {
        return UpgradePrice::at(initialGravityCost, 10.0, 0.93f, level);
    }
    return UpgradePrice::at(initialBallPeriodCost, 10.0, 0.96f, level);
}

std::string world::getCostDisplay(type option) const { return NumberNotation::money(getCostValue(option)); }

bool world::isMaxLevel(type option) const { return getLevel(option) >= maxUpgradeLevel; }

bool world::canBuy(type option) const { return !isMaxLevel(option) && UpgradePrice::affordable(getCostValue(option)); }

LevelledPurchase world::purchase(type option) const {
    // Captures just the option, as the price function is static, so the result does not depend on
    // this object's lifetime.
    return {getLevel(option), maxUpgradeLevel, [option](std::int32_t level) { return getCostValueAtLevel(option, level); }};
}

bool world::buy(type option) { return UpgradePrice::pay(getCostValue(option), levelIn(GameState::live(), option), maxUpgradeLevel); }

std::string world::getUpgradeTitle(type option) const {
    return option == type::gravity ? "Gravity" : "Production";
}

std::string world::getInfo(type option) const {
    if (option == type::gravity) {
        return Brain::convertValueToDisplayNoDollarOld(static_cast<double>(getGravityMultiple())) + "g";
    }
    return "Lv. " + std::to_string(periodLevel());
}

void world::switchEasterEgg() {
    setEasterEggIndex(easterEggIndex() + 1);
    // Prestige level 0 cycles through themes 0 to 4, each level adds one, and from level 6 on
    // theme 10 is the last.
    if (easterEggIndex() > std::min(Brain::prestige().prestigeLevel() + 4, 10)) {
        setEasterEggIndex(0);
    }
}

std::int32_t world::getIndexFormattedForGameCenter() const {
    // A lifetime total of 1e6 gives 6000. The floor of 1.0 keeps the logarithm away from zero, and
    // even the money ceiling gives about 308254, well within range.
    return static_cast<std::int32_t>(std::log10(std::max(1.0, lifetimeBank())) * 1000.0);
}

void world::prestigeReset() {
    setGravityLevel(1);
    setPeriodLevel(1);
    Brain::grinder().setSizeLevel(1);
    Brain::grinder().setSpeedLevel(1);
    Brain::grinder().setTeethSizeLevel(1);
    Brain::grinder().setTeethCountLevel(1);
    Brain::hammer().setSpeedLevel(1);
    Brain::hammer().setHeightLevel(1);
    ModelHooks& hooks = ModelHooks::current();
    // Computed from the gravity level, so it must follow the reset to 1 above.
    hooks.setWorldGravity(calculateWorldGravity());
    hooks.rebuildMachines();
    hooks.forceRefreshBallsAndUpgradesTabs();
    GameState::live().ballLevel.fill(0);
    tempCash = 0;
    setCash(0);
    // Scales with the same multiple as the prices, so the opening bank buys about as much at one
    // prestige level as at another: 200 against roughly 15.85 for the first ball.
    setBank(Brain::prestige().adjustedCostMultiple() * 200.0);
    setIncomePerSecond(0);
    Brain::achievement().increment(achievement::type::prestige, 1);
}

} // namespace Components
