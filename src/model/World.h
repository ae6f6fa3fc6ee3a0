#pragma once

#include "model/GameState.h"
#include "model/LevelledPurchase.h"

#include <cstdint>
#include <string>

namespace Components {

// The economy: income from exiting balls, cash, bank and gold, the income average,
// idle income, the gravity and production upgrades and the ball theme.
class world {
public:
    enum class type { gravity = 0, ballPeriod = 1 };

    static constexpr float initialGravityCost = 1000.0f;
    static constexpr float initialBallPeriodCost = 1200.0f;
    static constexpr std::int32_t maxUpgradeLevel = 20;
    static constexpr std::int64_t maxIdleSeconds = 172800;

    // Persisted values, read and written on the live record at every access.
    double bank() const { return GameState::live().bank; }
    void setBank(double value) { GameState::live().bank = value; }
    double lifetimeBank() const { return GameState::live().lifetimeBank; }
    void setLifetimeBank(double value) { GameState::live().lifetimeBank = value; }
    double cash() const { return GameState::live().cash; }
    void setCash(double value) { GameState::live().cash = value; }
    double gold() const { return GameState::live().gold; }
    void setGold(double value) { GameState::live().gold = value; }
    double incomePerSecond() const { return GameState::live().incomePerSecond; }
    void setIncomePerSecond(double value) { GameState::live().incomePerSecond = value; }
    std::int32_t gravityLevel() const { return GameState::live().gravityLevel; }
    void setGravityLevel(std::int32_t value) { GameState::live().gravityLevel = value; }
    std::int32_t periodLevel() const { return GameState::live().periodLevel; }
    void setPeriodLevel(std::int32_t value) { GameState::live().periodLevel = value; }
    std::int32_t lastTimeStamp() const { return GameState::live().lastTimeStamp; }
    void setLastTimeStamp(std::int32_t value) { GameState::live().lastTimeStamp = value; }
    std::int32_t easterEggIndex() const { return GameState::live().easterEggIndex; }
    void setEasterEggIndex(std::int32_t value) { GameState::live().easterEggIndex = value; }
    bool noAdsPurchased() const { return GameState::live().noAdsPurchased; }
    void setNoAdsPurchased(bool value) { GameState::live().noAdsPurchased = value; }

    // Income since the last cash step, lucky multiple included.
    double tempCash = 0;
    // Income since the last averaging step, without the lucky multiple.
    double temporaryIncomeStore = 0;
    double idleIncome = 0;
    bool idleIncomeToCollect = false;
    // Seconds the player was away while the idle income waiting was earned: the sum of every
    // absence since it was last gathered.
    std::int64_t idleSecondsAway = 0;
    // True while the collect or boost-collect overlay shows; pauses the bank animation.
    bool stopUpdate = false;
    // True while a full-screen advert shows; pauses the bank animation.
    bool stopUpdateAds = false;

    // A small ball of generator ballId has left the factory.
    void particleDidExit(int ballId);
    void persistCash();
    void convertCashToBank();
    void convertDoubleCashToBank();
    void addToBank(double valueToAdd);
    double getCashValue() const;
    std::string getCashDisplay() const;
    double getBankValue() const;
    std::string getBankDisplay() const;
    std::int32_t getGoldValue() const;
    void addToGold(double valueToAdd);
    void updateAverageIncome(float timeIntervalSize);

    // Computes the income earned while away; true when it waits for collection. An amount
    // already waiting is kept, and the new absence is added to it.
    bool didResumeFromIdle();
    // Idle income offered by an earlier run that ended before it was gathered, and the seconds
    // away it was earned over.
    void restoreWaitingIdleIncome(double amount, std::int64_t secondsAway = 0);
    // The seconds away behind the idle income waiting, 0 when none waits.
    std::int64_t waitingIdleSecondsAway() const;
    // The idle income waiting for collection, 0 when none waits.
    double waitingIdleIncome() const;
    bool canGetIdleIncomeToCollect() const { return idleIncomeToCollect; }
    double getIdleIncomeToCollect() const;
    std::string getIdleIncomeToCollectDisplay() const;
    void collectIdleIncome();
    void collectHalfDoubleIdleIncome();
    void collectRemainderDoubleIdleIncome();
    void appDidExit();

    float getGravityMultiple() const;
    // Vertical component of the physics gravity for the current gravity level.
    float calculateWorldGravity() const;
    // Seconds between balls at production level 1 scaled by the production level.
    double getPeriod() const;
    // Seconds between a generator's balls at that production level.
    static double getPeriodAtLevel(std::int32_t level);

    std::string getUpgradeTitle(type option) const;
    std::string getInfo(type option) const;
    std::string getCostDisplay(type option) const;
    bool isMaxLevel(type option) const;
    bool canBuy(type option) const;
    bool buy(type option);
    // The option as bought level by level.
    LevelledPurchase purchase(type option) const;
    std::int32_t getLevel(type option) const;
    double getCostValue(type option) const { return getCostValueAtLevel(option, getLevel(option)); }
    // The price of going from level to level + 1.
    static double getCostValueAtLevel(type option, std::int32_t level);

    // The next ball theme unlocked at the current prestige level.
    void switchEasterEgg();
    // The leaderboard score: 1000 x log10 of the lifetime bank.
    std::int32_t getIndexFormattedForGameCenter() const;

    // Back to the starting factory at the current prestige level.
    void prestigeReset();

private:
    // The income earned between two time stamps, with the boosts that ran part of the time.
    double idleIncomeBetween(std::int64_t last, std::int64_t now) const;
    static std::int32_t& levelIn(GameState& state, type option);
};

} // namespace Components
