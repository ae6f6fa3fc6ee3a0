#pragma once

#include "model/BuyAmount.h"
#include "model/LevelledPurchase.h"

#include <cstdint>
#include <functional>
#include <string>

// A press that buys several levels at once: what it would buy and cost, worked out level by
// level exactly as that many single purchases would take the bank, and the purchase itself, a
// loop of the single purchase rule.
class BatchPurchase {
public:
    // The levels a press would buy and their summed price. A batch of ten or a hundred (fewer
    // where the top level comes first) is affordable only as a whole and shows its whole price;
    // Max buys every level the bank pays for, or shows the price of one when it pays for none.
    // No levels at the top level.
    struct Quote {
        std::int32_t levels = 0;
        double price = 0.0;
        bool affordable = false;
        BuyAmount::Choice choice = BuyAmount::Choice::One;
    };

    static Quote quote(const LevelledPurchase& purchase, BuyAmount::Choice choice, double bank);
    // The quote for the player's chosen amount and the bank as it is now.
    static Quote quoteChosen(const LevelledPurchase& purchase);
    // The button text: "Max" at the top level, else the price, and for Max the count ("×37").
    static std::string buttonText(const Quote& quote);
    // Calls buyOne once per level of an affordable quote, stopping at its first refusal;
    // returns the levels bought.
    static std::int32_t buy(const Quote& quote, const std::function<bool()>& buyOne);
};
