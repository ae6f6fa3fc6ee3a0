/*
 * Checks that buying several levels at once is equivalent to repeating the single purchase. The
 * tests set a level and a bank, ask BatchPurchase::quote for the number of levels, their price and
 * whether the bank covers it, then hand the quote and a single-buy callback to BatchPurchase::buy,
 * which returns how many levels it bought. Level and bank live in shared state reached through
 * Brain, so a quote must be taken after both are set and describes only that moment.
 */
#include "model/BatchPurchase.h"
#include "model/PreferenceKeys.h"
#include "support/ModelTest.h"

#include <algorithm>
#include <functional>

namespace {

using Choice = BuyAmount::Choice;
using GrinderType = Components::grinder::type;
using HammerType = Components::hammer::type;
using WorldType = Components::world::type;

// One thing the Balls or Upgrades tab sells, as the model buys it.
struct Offer {
    const char* name;
    // A callback rather than a stored value, because the level it carries has to be read afresh
    // after each buy.
    std::function<LevelledPurchase()> purchase;
    std::function<bool()> buyOne;
    std::function<void(std::int32_t)> setLevel;
};

class BatchPurchaseTest : public ModelTest {
protected:
    static Components::source& generator(int tag) { return *Brain::sourceArray()[static_cast<std::size_t>(tag)]; }

    static Offer generatorOffer(int tag) {
        // The lambdas capture only the tag and look the generator up on each call, so no offer
        // holds a pointer into the source array.
        return {"generator", [tag] { return generator(tag).purchase(); }, [tag] { return generator(tag).buy(); },
                [tag](std::int32_t level) { generator(tag).setBallLevel(level); }};
    }

    static std::vector<Offer> offers() {
        return {
            generatorOffer(0),
            generatorOffer(6),
            {"hammer speed", [] { return Brain::hammer().purchase(HammerType::speed); },
             [] { return Brain::hammer().buy(HammerType::speed); },
             [](std::int32_t level) { Brain::hammer().setSpeedLevel(level); }},
            {"grinder size", [] { return Brain::grinder().purchase(GrinderType::size); },
             [] { return Brain::grinder().buy(GrinderType::size); },
             [](std::int32_t level) { Brain::grinder().setSizeLevel(level); }},
            {"gravity", [] { return Brain::world().purchase(WorldType::gravity); },
             [] { return Brain::world().buy(WorldType::gravity); },
             [](std::int32_t level) { Brain::world().setGravityLevel(level); }},
        };
    }

    static double bank() { return Brain::world().bank(); }
    static void setBank(double value) { Brain::world().setBank(value); }
};

TEST_F(BatchPurchaseTest, ABatchEndsWhereAsManySingleBuysEnd) {
    const Choice choices[] = {Choice::One, Choice::Ten, Choice::Hundred, Choice::Max};
    const std::int32_t startLevels[] = {1, 3, 9};
    // The largest bank tests rounding: near 1e40 neighbouring doubles lie about 1e24 apart, so
    // subtracting a price well below that leaves the bank unchanged.
    const double banks[] = {5e4, 3e9, 1e40};
    for (const Offer& offer : offers()) {
        for (const std::int32_t start : startLevels) {
            for (const double startBank : banks) {
                for (const Choice choice : choices) {
                    SCOPED_TRACE(std::string(offer.name) + " from level " + std::to_string(start) + ", bank " +
                                 std::to_string(startBank) + ", " + BuyAmount::label(choice));
                    offer.setLevel(start);
                    setBank(startBank);
                    // This is a full copy of the live record. The single buys below change the
                    // record, and the batch has to start from the same one for the two results to
                    // be comparable.
                    const GameState before = GameState::live();
                    const BatchPurchase::Quote quote = BatchPurchase::quote(offer.purchase(), choice, bank());

                    double singlePrices = 0.0;
                    std::int32_t singles = 0;
                    // An unaffordable quote skips the loop and leaves singles at 0, which then
                    // demands that the batch buys nothing either.
                    while (quote.affordable && singles < quote.levels) {
                        // The price must be read before buying, since the buy raises the level and
                        // with it the price that would be returned.
                        const double price = offer.purchase().priceAtLevel(offer.purchase().level);
                        // A failure here means the quote promised more levels than the bank pays
                        // for one by one.
                        ASSERT_TRUE(offer.buyOne());
                        singlePrices += price;
                        ++singles;
                    }
                    const GameState afterSingles = GameState::live();

                    // Rewinding to the state in which the quote was taken makes that quote valid
                    // again for the batch.
                    GameState::live() = before;
                    EXPECT_EQ(BatchPurchase::buy(quote, offer.buyOne), singles);
                    EXPECT_EQ(offer.purchase().level, start + singles);
                    // The comparison is exact on purpose. Floating-point subtraction rounds at
                    // each step, so taking the summed price off the bank in one go could differ in
                    // the last bits from paying level by level.
                    EXPECT_EQ(bank(), afterSingles.bank);
                    EXPECT_TRUE(GameState::live() == afterSingles) << "the same record in every field";
                    // Without an affordable quote singlePrices is still 0, while the quote may
                    // name the price of what cannot be bought, so the two are not comparable.
                    if (quote.affordable) {
                        EXPECT_EQ(quote.price, singlePrices);
                    }
                    EXPECT_GE(bank(), 0.0);
                }
            }
        }
    }
}

TEST_F(BatchPurchaseTest, MaxBuysWhatTheBankPaysForAndNoMore) {
    const LevelledPurchase purchase = generator(0).purchase();
    double threeLevels = 0.0;
    // Adds the prices at levels 0, 1 and 2, which is what it costs to go from level 0 to level 3.
    for (std::int32_t level = 0; level < 3; ++level) {
        threeLevels += purchase.priceAtLevel(level);
    }
    const double fourth = purchase.priceAtLevel(3);
    // The banks sit on and around the limits: the exact sum must still buy three levels, a
    // thousandth short of the fourth price must not buy it, a thousandth over must, and 1.0 does
    // not reach the first price.
    const struct {
        double bank;
        std::int32_t levels;
    } cases[] = {{threeLevels, 3}, {threeLevels + fourth * 0.999, 3}, {threeLevels + fourth * 1.001, 4}, {1.0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bank);
        // The previous case left its bought levels behind, so the level goes back to 0 before the
        // next quote.
        setLevel(0, 0);
        setBank(c.bank);
        const BatchPurchase::Quote quote = BatchPurchase::quote(generator(0).purchase(), Choice::Max, bank());
        EXPECT_EQ(BatchPurchase::buy(quote, [] { return generator(0).buy(); }), c.levels);
        EXPECT_EQ(generator(0).ballLevel(), c.levels);
        EXPECT_GE(bank(), 0.0);
        EXPECT_EQ(quote.affordable, c.levels > 0);
    }
}

TEST_F(BatchPurchaseTest, NoneAffordableShowsThePriceOfOneForMaxAndOfTheWholeBatchOtherwise) {
    setLevel(2, 0);
    setBank(10.0);
    const LevelledPurchase purchase = generator(2).purchase();
    // With nothing affordable, Max falls back to a quote for one level, so the button still names
    // a price to save up for.
    const BatchPurchase::Quote max = BatchPurchase::quote(purchase, Choice::Max, bank());
    EXPECT_FALSE(max.affordable);
    EXPECT_EQ(max.levels, 1);
    EXPECT_EQ(max.price, purchase.priceAtLevel(0));
    EXPECT_EQ(BatchPurchase::buttonText(max), Brain::convertValueToDisplay(purchase.priceAtLevel(0)));

    // Five times the first price would cover a single level but not ten. The batch of ten must
    // then buy nothing, rather than the part the bank could pay for, and leave the bank as it was.
    setBank(purchase.priceAtLevel(0) * 5);
    const BatchPurchase::Quote ten = BatchPurchase::quote(purchase, Choice::Ten, bank());
    EXPECT_FALSE(ten.affordable);
    EXPECT_EQ(ten.levels, 10);
    EXPECT_GT(ten.price, bank());
    EXPECT_EQ(BatchPurchase::buy(ten, [] { return generator(2).buy(); }), 0);
    EXPECT_EQ(generator(2).ballLevel(), 0);
    EXPECT_EQ(bank(), purchase.priceAtLevel(0) * 5);
}

TEST_F(BatchPurchaseTest, TheTopLevelStopsABatch) {
    // A bank this large keeps money from being the limit, so only the top level can shorten the
    // batch.
    setBank(1e300);
    const struct {
        const char* name;
        std::function<void()> setUp;
        std::function<LevelledPurchase()> purchase;
        std::function<bool()> buyOne;
        Choice choice;
        // The expected count is the distance to the top: 13 - 8 = 5 of the ten asked for, 35 - 1 =
        // 34 of the hundred, and 9999 - 9995 = 4 for Max.
        std::int32_t levels;
    } cases[] = {
        {"tooth size 8 of 13", [] { Brain::grinder().setTeethSizeLevel(8); },
         [] { return Brain::grinder().purchase(GrinderType::teethSize); },
         [] { return Brain::grinder().buy(GrinderType::teethSize); }, Choice::Ten, 5},
        {"hammer height 1 of 35", [] {},
         [] { return Brain::hammer().purchase(HammerType::height); },
         [] { return Brain::hammer().buy(HammerType::height); }, Choice::Hundred, 34},
        {"generator 9995 of 9999", [this] { setLevel(0, 9995); }, [] { return generator(0).purchase(); },
         [] { return generator(0).buy(); }, Choice::Max, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const BatchPurchase::Quote quote = BatchPurchase::quote(c.purchase(), c.choice, bank());
        EXPECT_TRUE(quote.affordable);
        EXPECT_EQ(BatchPurchase::buy(quote, c.buyOne), c.levels);
        const LevelledPurchase atTop = c.purchase();
        EXPECT_EQ(atTop.level, atTop.maxLevel);
        // At the top level there is nothing left to sell. The quote has zero levels and counts as
        // unaffordable even with a full bank, and the button shows a word instead of a price.
        const BatchPurchase::Quote none = BatchPurchase::quote(atTop, c.choice, bank());
        EXPECT_EQ(none.levels, 0);
        EXPECT_FALSE(none.affordable);
        EXPECT_EQ(BatchPurchase::buttonText(none), "Max");
    }
}

TEST_F(BatchPurchaseTest, ABatchSendsTheEventsOfAsManySingleBuys) {
    setLevel(4, 0);
    setBank(1e12);
    const BatchPurchase::Quote quote = BatchPurchase::quote(generator(4).purchase(), Choice::Ten, bank());
    // Stops the test unless all ten levels were bought, since the event count below would
    // otherwise prove nothing.
    ASSERT_EQ(BatchPurchase::buy(quote, [] { return generator(4).buy(); }), 10);
    const std::vector<std::string> names = analytics->names();
    // Ten levels leave a single event of this name, so it is not sent once per level.
    EXPECT_EQ(std::count(names.begin(), names.end(), "ball_4"), 1);
}

TEST_F(BatchPurchaseTest, MaxTellsHowManyLevelsItsPriceBuys) {
    setLevel(0, 0);
    // The bank must cover at least one level here, because an unaffordable Max quote shows its
    // price without a count.
    setBank(1e4);
    const BatchPurchase::Quote quote = BatchPurchase::quote(generator(0).purchase(), Choice::Max, bank());
    EXPECT_EQ(BatchPurchase::buttonText(quote),
              Brain::convertValueToDisplay(quote.price) + " \u00d7" + std::to_string(quote.levels));
    // A fixed choice already states its size, so its button text carries no multiplication sign.
    EXPECT_EQ(BatchPurchase::buttonText(BatchPurchase::quote(generator(0).purchase(), Choice::Ten, bank())).find("\u00d7"),
              std::string::npos);
}

TEST_F(BatchPurchaseTest, TheChoiceIsKeptInThePreferences) {
    EXPECT_EQ(BuyAmount::chosen(), Choice::One);
    BuyAmount::choose(Choice::Max);
    EXPECT_EQ(BuyAmount::chosen(), Choice::Max);
    // The fallback of -1 is no valid choice, so a missing entry cannot pass for a stored one.
    EXPECT_EQ(preferences->getInt(PreferenceKeys::buyAmount, -1), 3);
    // Valid choices are stored as 0 to 3. The values just outside that range, and one far beyond
    // it, read as One.
    for (const int stored : {-1, 4, 99}) {
        preferences->setInt(PreferenceKeys::buyAmount, stored);
        EXPECT_EQ(BuyAmount::chosen(), Choice::One) << stored;
    }
}

} // namespace
