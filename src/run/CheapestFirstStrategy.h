#pragma once

#include "run/AutoplayStrategy.h"

// Buys the cheapest generator level or machine upgrade the bank pays for, whatever it brings.
class CheapestFirstStrategy : public AutoplayStrategy {
public:
    static constexpr const char* strategyName = "cheapest";

    std::optional<AutoplayOffer> nextPurchase(const ShopView& shop) override;
    std::string name() const override { return strategyName; }
};
