/*
 * Works out what one press buys and carries it out. quote limits the wanted levels to those left,
 * lets affordableRun walk them against the bank and shapes the result by the chosen amount;
 * buttonText and buy then work from that Quote alone. Nothing here takes money itself: payment is
 * left to buyOne.
 */
#include "model/BatchPurchase.h"

#include "model/Brain.h"
#include "model/Utilities.h"

#include <algorithm>

namespace {

// The levels from the first that the bank pays for one after another, up to wanted, and their
// price; the bank is checked before each level as a single purchase checks it.
BatchPurchase::Quote affordableRun(const LevelledPurchase& purchase, BuyAmount::Choice choice, std::int32_t wanted,
                                   double bank) {
    BatchPurchase::Quote run{.choice = choice};
    double remaining = bank;
    for (std::int32_t i = 0; i < wanted; ++i) {
        const double price = purchase.priceAtLevel(purchase.level + i);
        // With a bank of 25 and prices 10, 12 and 14, two levels leave 3, so the third stops the
        // run at 2 levels for 22.
        if (price > Utilities::clampDouble(remaining)) {
            break;
        }
        remaining -= price;
        run.price += price;
        run.levels += 1;
    }
    run.affordable = run.levels > 0;
    return run;
}

double priceOfLevels(const LevelledPurchase& purchase, std::int32_t levels) {
    double price = 0.0;
    for (std::int32_t i = 0; i < levels; ++i) {
        price += purchase.priceAtLevel(purchase.level + i);
    }
    return price;
}

} // namespace

BatchPurchase::Quote BatchPurchase::quote(const LevelledPurchase& purchase, BuyAmount::Choice choice, double bank) {
    // A level already above maxLevel counts as none left. At level 95 of 100, a wanted 10 becomes
    // 5.
    const std::int32_t levelsLeft = std::max(0, purchase.maxLevel - purchase.level);
    const std::int32_t wanted = std::min(BuyAmount::levelsWanted(choice), levelsLeft);
    if (wanted == 0) {
        return {.choice = choice};
    }
    const Quote run = affordableRun(purchase, choice, wanted, bank);
    if (choice == BuyAmount::Choice::Max) {
        return run.affordable ? run : Quote{1, purchase.priceAtLevel(purchase.level), false, choice};
    }
    if (run.levels == wanted) {
        return run;
    }
    // The price is summed again because the run stopped at the first level the bank could not pay
    // for, so its own price covers only part of the batch.
    return {wanted, priceOfLevels(purchase, wanted), false, choice};
}

BatchPurchase::Quote BatchPurchase::quoteChosen(const LevelledPurchase& purchase) {
    return quote(purchase, BuyAmount::chosen(), Brain::world().bank());
}

std::string BatchPurchase::buttonText(const Quote& quote) {
    if (quote.levels == 0) {
        return "Max";
    }
    const std::string price = Brain::convertValueToDisplay(quote.price);
    // An unaffordable Max quote stands for a single level, so it shows the price without a count.
    if (quote.choice != BuyAmount::Choice::Max || !quote.affordable) {
        return price;
    }
    return price + " \u00d7" + std::to_string(quote.levels);
}

std::int32_t BatchPurchase::buy(const Quote& quote, const std::function<bool()>& buyOne) {
    if (!quote.affordable) {
        return 0;
    }
    std::int32_t bought = 0;
    // The count is tested before buyOne runs, so no purchase is made beyond the quoted levels.
    while (bought < quote.levels && buyOne()) {
        ++bought;
    }
    return bought;
}
