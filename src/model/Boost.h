#pragma once

#include "model/GameState.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Components {

// The state behind the boosts: the permanent income multiple, double income, the
// cool-downs of the two advert-funded boosts and what the next rewarded advert pays.
class boost {
public:
    static constexpr std::int32_t adCooldownSeconds = 7200;
    static constexpr std::int32_t doubleIncomeAdSeconds = 7200;
    // What a rewarded advert pays for, besides the boosts tab's rows 0 to 7.
    static constexpr std::int32_t doubleCashIndex = -2;
    static constexpr std::int32_t doubleIdleIndex = -1;
    static constexpr std::int32_t cashDropIndex = 0;
    static constexpr std::int32_t doubleIncomeIndex = 4;
    // Names no boost reward.
    static constexpr std::int32_t noBoostIndex = -3;

    float globalMultiplier() const { return GameState::live().globalMultiplier; }
    void setGlobalMultiplier(float value) { GameState::live().globalMultiplier = value; }
    std::int32_t doubleIncomeEndTimeStamp() const { return GameState::live().doubleIncomeEndTimeStamp; }
    void setDoubleIncomeEndTimeStamp(std::int32_t value) { GameState::live().doubleIncomeEndTimeStamp = value; }
    std::int32_t timeSinceLastAdDrop() const { return GameState::live().timeSinceLastAdDrop; }
    void setTimeSinceLastAdDrop(std::int32_t value) { GameState::live().timeSinceLastAdDrop = value; }
    std::int32_t timeSinceLastAdDouble() const { return GameState::live().timeSinceLastAdDouble; }
    void setTimeSinceLastAdDouble(std::int32_t value) { GameState::live().timeSinceLastAdDouble = value; }

    // The boost the pending reward names: doubleCashIndex or doubleIdleIndex for a doubled
    // gathering, cashDropIndex, doubleIncomeIndex; 0 when no boost reward is pending.
    std::int32_t lastIndex() const;
    // The boost the pending reward names, or none when no boost reward is pending.
    static std::optional<std::int32_t> pendingIndex();
    // Income per second noted when the pending cash-drop advert was asked for; 0 without one.
    double cashDropIncome() const;
    std::string recentBoostTitleDisplay;
    std::string recentBoostInfoDisplay;
    // The boost last announced pays a lump of cash (a time warp) rather than a multiple.
    bool recentBoostIsDrop = false;

    float getDoubleIncomeTimeLeftSeconds() const;
    // Extends running double income by seconds, or starts it.
    void addDoubleIncomeTimeSeconds(std::int32_t seconds);
    float getTimeTillNextAdDropSeconds() const;
    float getTimeTillNextAdDoubleSeconds() const;
    // Pays the first half of a doubled idle collection as its advert starts.
    void didStartDoubleIdleAd();
    void didStartDoubleCashAd();
    // Notes the income per second that the cash drop pays two hours of when its advert pays.
    void didStartCashDropAd(double incomePerSecond);
    void didStartDoubleIncomeAd();
    // A rewarded advert paid out: pays the boost reward pending (what lastIndex names).
    void adDidFinish();
};

} // namespace Components
