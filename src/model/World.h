#pragma once

#include "persistence/SaveData.h"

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
    double bank() const { return SaveData::gameState().bank; }
    void setBank(double value) { SaveData::gameState().bank = value; }
    double lifetimeBank() const { return SaveData::gameState().lifetimeBank; }
    void setLifetimeBank(double value) { SaveData::gameState().lifetimeBank = value; }
    double cash() const { return SaveData::gameState().cash; }
    void setCash(double value) { SaveData::gameState().cash = value; }
    double gold() const { return SaveData::gameState().gold; }
    void setGold(double value) { SaveData::gameState().gold = value; }
    double incomePerSecond() const { return SaveData::gameState().incomePerSecond; }
    void setIncomePerSecond(double value) { SaveData::gameState().incomePerSecond = value; }
    std::int32_t gravityLevel() const { return SaveData::gameState().gravityLevel; }
    void setGravityLevel(std::int32_t value) { SaveData::gameState().gravityLevel = value; }
    std::int32_t periodLevel() const { return SaveData::gameState().periodLevel; }
    void setPeriodLevel(std::int32_t value) { SaveData::gameState().periodLevel = value; }
    std::int32_t lastTimeStamp() const { return SaveData::gameState().lastTimeStamp; }
    void setLastTimeStamp(std::int32_t value) { SaveData::gameState().lastTimeStamp = value; }
    std::int32_t easterEggIndex() const { return SaveData::gameState().easterEggIndex; }
    void setEasterEggIndex(std::int32_t value) { SaveData::gameState().easterEggIndex = value; }
    bool noAdsPurchased() const { return SaveData::gameState().noAdsPurchased; }
    void setNoAdsPurchased(bool value) { SaveData::gameState().noAdsPurchased = value; }

    // Income since the last cash step, lucky multiple included.
    double tempCash = 0;
    // Income since the last averaging step, without the lucky multiple.
    double temporaryIncomeStore = 0;
    double idleIncome = 0;
    bool idleIncomeToCollect = false;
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
    // Idle income offered by an earlier run that ended before it was gathered.
    void restoreWaitingIdleIncome(double amount);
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
    std::int32_t getLevel(type option) const;
    double getCostValue(type option) const;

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
