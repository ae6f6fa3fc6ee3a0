/*
 * Runs the cycle of a lucky ball, from countdown to reward. start draws the first wait; update
 * counts it down and, once it is over, marks a ball as available and picks its generator and its
 * reward kind. luckyBallTapped begins the next wait, while collect pays, both going by
 * luckyBallType as it stands at that moment. Gold and the multiples are held back by the time
 * since each was last tapped. The ends of the x4 and x8 periods sit in the live game record, and
 * the show methods compare them with the clock.
 */
#include "model/Luckyball.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/ModelState.h"
#include "model/Utilities.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <algorithm>
#include <vector>

namespace Components {

namespace {

bool coin() {
    return Platform::random().range(0, 1) == 1;
}

const char* typeName(luckyball::type kind) {
    switch (kind) {
    case luckyball::type::gold:
        return "gold";
    case luckyball::type::multiple4:
        return "multiple4";
    case luckyball::type::multiple8:
        return "multiple8";
    case luckyball::type::cash:
        break;
    }
    return "cash";
}

// Adds to time still left instead of replacing it: an end of 1000 at time 900 with 900 seconds
// more gives 1900. An end already past counts from now.
std::int32_t extendedEnd(std::int32_t end, std::int32_t seconds) {
    return std::max(end, Utilities::timeSince1970()) + seconds;
}

} // namespace

bool luckyball::LUCKYBALLTEST() {
    return ModelState::current().luckyBallTest;
}

void luckyball::setLUCKYBALLTEST(bool value) {
    ModelState::current().luckyBallTest = value;
}

void luckyball::start() {
    // Two random factors are multiplied, so the wait stays between 25 and 45 seconds but leans
    // towards the short end.
    const double spread = 20.0 * Platform::random().uniform01();
    timeTillNextLuckyBall = static_cast<float>(25.0 + spread * Platform::random().uniform01());
}

float luckyball::drawNextCountdown() {
    return static_cast<float>(60 + Platform::random().range(0, 239));
}

void luckyball::update(float timeStep) {
    // Until the first generator is unlocked nothing moves, neither the countdown nor the times
    // since each reward.
    const auto& first = Brain::sourceArray()[0];
    if (!first || !first->isUnlocked()) {
        return;
    }
    if (timeTillNextLuckyBall > 0) {
        timeTillNextLuckyBall -= timeStep;
        // Reaching zero exactly counts as due: whole-second countdowns hit it in ten-second steps.
        if (timeTillNextLuckyBall <= 0) {
            luckyBallIsAvailable = true;
            luckyBallPipeNumber = getLuckyNumber();
            chooseType();
        }
    } else if (!luckyBallIsAvailable && !ModelHooks::current().isLuckyBallInFactory()) {
        // The wait is over but no ball is available or in the factory, so the timer is raised
        // until it can run out again. From -0.25 with steps of 0.5 it goes to 0.25, and the next
        // update makes a new ball due.
        timeTillNextLuckyBall += timeStep;
    }
    timeSinceLastCash += timeStep;
    timeSinceLastMultiple += timeStep;
    timeSinceLastGold += timeStep;
}

std::int32_t luckyball::getLuckyNumber() const {
    std::vector<std::int32_t> unlocked;
    for (const auto& generator : Brain::sourceArray()) {
        if (generator && generator->ballLevel() > 0) {
            unlocked.push_back(generator->tag);
        }
    }
    // With no generator to choose from the answer is 0, which also keeps the draw below from
    // getting an upper end of -1.
    if (unlocked.empty()) {
        return 0;
    }
    return unlocked[static_cast<std::size_t>(
        Platform::random().range(0, static_cast<int>(unlocked.size()) - 1))];
}

// A kind is ready once its clock has reached periodBetweenTypes. Cash needs no wait and fills in
// for whichever kind is not ready; with both ready it cannot come up, and a first coin picks gold
// or a multiple, a second x8 or x4.
void luckyball::chooseType() {
    const bool goldReady = timeSinceLastGold >= periodBetweenTypes;
    const bool multipleReady = timeSinceLastMultiple >= periodBetweenTypes;
    const auto multiple = [] { return coin() ? type::multiple8 : type::multiple4; };
    if (!goldReady && !multipleReady) {
        luckyBallType = type::cash;
    } else if (!goldReady) {
        luckyBallType = coin() ? multiple() : type::cash;
    } else if (!multipleReady) {
        luckyBallType = coin() ? type::gold : type::cash;
    } else {
        luckyBallType = coin() ? type::gold : multiple();
    }
}

// Pays nothing itself. Both multiples share one clock, so tapping an x4 ball holds back x8 as
// well.
void luckyball::luckyBallTapped() {
    timeTillNextLuckyBall = drawNextCountdown();
    switch (luckyBallType) {
    case type::gold:
        timeSinceLastGold = 0;
        break;
    case type::multiple4:
    case type::multiple8:
        timeSinceLastMultiple = 0;
        break;
    case type::cash:
        timeSinceLastCash = 0;
        break;
    }
}

// Leaves the type and the clocks as they are, so a second call pays again; call it once for each
// reward earned.
void luckyball::collect() {
    Log::write(std::string("collect()") + typeName(luckyBallType));
    switch (luckyBallType) {
    case type::gold:
        Brain::world().setGold(Brain::world().gold() + goldReward);
        break;
    case type::multiple4:
        setQuadIncomeEndTimeStamp(extendedEnd(quadIncomeEndTimeStamp(), quadSeconds));
        break;
    case type::multiple8:
        setOctaIncomeEndTimeStamp(extendedEnd(octaIncomeEndTimeStamp(), octaSeconds));
        break;
    case type::cash:
        Brain::world().addToBank(Brain::world().incomePerSecond() * 60 * 60);
        break;
    }
}

bool luckyball::showQuad() const {
    // Widened to 64 bits so that the subtraction cannot overflow, whatever end the record holds.
    return static_cast<std::int64_t>(quadIncomeEndTimeStamp()) - Utilities::timeSince1970() > 0;
}

bool luckyball::showOcta() const {
    return static_cast<std::int64_t>(octaIncomeEndTimeStamp()) - Utilities::timeSince1970() > 0;
}

// The two periods run independently and multiply when they overlap: 4 * 8 = 32.
double luckyball::activeMultiple() const {
    double multiple = 1;
    if (showQuad()) {
        multiple = 4;
    }
    if (showOcta()) {
        multiple *= 8;
    }
    return multiple;
}

std::string luckyball::quadTimeLeftString() const {
    return Brain::formatTimeShort(static_cast<float>(quadIncomeEndTimeStamp() - Utilities::timeSince1970()));
}

std::string luckyball::octaTimeLeftString() const {
    return Brain::formatTimeShort(static_cast<float>(octaIncomeEndTimeStamp() - Utilities::timeSince1970()));
}

std::string luckyball::getTitle() const {
    switch (luckyBallType) {
    case type::gold:
        return "Lucky Gold";
    case type::multiple4:
        return "Lucky 4x";
    case type::multiple8:
        return "Lucky 8x";
    case type::cash:
        break;
    }
    return "Lucky Cash";
}

std::string luckyball::getInfo() const {
    switch (luckyBallType) {
    case type::gold:
        return "Watch an ad to get 7 gold!";
    case type::multiple4:
        return "Watch an ad to get a 15 minute 4x multiple!";
    case type::multiple8:
        return "Watch an ad to get a 5 minute 8x multiple!";
    case type::cash:
        break;
    }
    return "Watch an ad to get an hour of fast cash!";
}

} // namespace Components
