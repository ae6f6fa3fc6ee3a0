#pragma once

#include "run/AutoplayStrategy.h"
#include "run/CheapestFirstStrategy.h"

#include <vector>

// Buys what returns its price soonest: for every generator level, unlock and machine upgrade
// it reckons the income gained per second from the shop's own figures, and takes the one
// with the least time to wait for the price and earn it back, keeping the bank while that one
// is not yet affordable. The hammers and the grinders gain only while they are what stops
// production; without any income to go by it buys the cheapest.
class PaybackStrategy : public AutoplayStrategy {
public:
    static constexpr const char* strategyName = "payback";
    // Game seconds over which the shares of time production and the hammers stood still fade.
    static constexpr double stopMemorySeconds = 60.0;
    // The share of a jam one level of the machine behind it is reckoned to clear.
    static constexpr double jamClearedPerLevel = 0.2;
    // A jam is never reckoned to hold production still for more than this share of the time.
    static constexpr double largestJamShare = 0.9;

    std::optional<AutoplayOffer> nextPurchase(const ShopView& shop) override;
    std::string name() const override { return strategyName; }

    // Shares of the recent game time that production and the hammers stood still.
    double productionStoppedShare() const { return productionStopped.share; }
    double hammersStoppedShare() const { return hammersStopped.share; }

private:
    struct Candidate {
        AutoplayOffer offer;
        double incomeGained;
    };
    // A fading share of time something stood still, from its running total of stopped seconds.
    struct StopShare {
        double share = 0.0;
        double lastStoppedSeconds = 0.0;

        void update(double stoppedSeconds, double elapsed);
    };

    void watchStops(const ShopView& shop);
    std::vector<Candidate> candidates(const ShopView& shop) const;
    // Income a level of a machine gains by clearing part of a jam that holds production still share of the time.
    static double jamIncome(const ShopView& shop, double share);

    StopShare productionStopped;
    StopShare hammersStopped;
    double lastLookSeconds = 0.0;
    CheapestFirstStrategy withoutIncome;
};
