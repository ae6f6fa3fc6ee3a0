#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <string>

namespace Components {

// Lucky balls: when the next one comes, on which generator, what it pays after a
// rewarded advert, and the x4 and x8 income multiples it can grant.
class luckyball {
public:
    enum class type { gold = 0, multiple4 = 1, multiple8 = 2, cash = 3 };

    static constexpr std::int32_t quadSeconds = 900;
    static constexpr std::int32_t octaSeconds = 300;
    static constexpr double goldReward = 7;

    std::int32_t quadIncomeEndTimeStamp() const { return GameState::live().quadIncomeEndTimeStamp; }
    void setQuadIncomeEndTimeStamp(std::int32_t value) { GameState::live().quadIncomeEndTimeStamp = value; }
    std::int32_t octaIncomeEndTimeStamp() const { return GameState::live().octaIncomeEndTimeStamp; }
    void setOctaIncomeEndTimeStamp(std::int32_t value) { GameState::live().octaIncomeEndTimeStamp = value; }

    float periodBetweenTypes = 600;
    float timeSinceLastGold = 600;
    float timeSinceLastMultiple = 600;
    float timeSinceLastCash = 600;
    float timeTillNextLuckyBall = 0;
    // Trying lucky balls out: the factory restarts the wait at 3 seconds instead of a minute or more.
    static bool LUCKYBALLTEST();
    static void setLUCKYBALLTEST(bool value);
    type luckyBallType = type::multiple4;
    // A lucky ball is due: the next large ball of luckyBallPipeNumber becomes it.
    bool luckyBallIsAvailable = false;
    std::int32_t luckyBallPipeNumber = 0;

    // Draws the countdown to the first lucky ball of the run.
    void start();
    // Advances the countdown and the time since each reward kind by timeStep seconds.
    void update(float timeStep);
    void luckyBallTapped();
    // Pays the reward of the current lucky ball.
    void collect();
    bool showQuad() const;
    bool showOcta() const;
    // 1, 4, 8 or 32.
    double activeMultiple() const;
    std::string quadTimeLeftString() const;
    std::string octaTimeLeftString() const;
    std::string getTitle() const;
    std::string getInfo() const;

    std::int32_t getLuckyNumber() const;
    void chooseType();
    // A countdown of 60 to 299 whole seconds, as after a tap or a lost lucky ball.
    static float drawNextCountdown();
};

} // namespace Components
