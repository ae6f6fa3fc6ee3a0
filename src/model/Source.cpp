/*
 * Prices, sells and describes the ball generators, with tag as the shared index into the growth,
 * colour and name tables and the saved levels. Prices and incomes grow exponentially from a table
 * row, are scaled by the prestige multiples and then held at the money ceiling. A purchase checks
 * the level cap and the bank, takes the price, and raises the level in the live GameState, from
 * which later prices, incomes and colours are read. Handing out a ball level can also use up a
 * waiting lucky ball.
 */
#include "model/Source.h"

#include "model/Brain.h"
#include "model/ModelHooks.h"
#include "model/Utilities.h"
#include "model/AnalyticsEvents.h"

#include <cmath>

namespace Components {

namespace {

// Price and income both follow growth ^ level x 10 ^ exponent. In the first row, before prestige,
// level 0 costs 10 ^ 1.2, about 15.85, to leave, and level 1 pays 1.028 x 10 ^ 0.3, about 2.05,
// per small ball.
struct GrowthRow {
    float priceGrowth;
    float priceExponent;
    float incomeGrowth;
    float incomeExponent;
};

// Twelve rows for tags 0 to 11. The prestige slot, tag 12, has none, so hasPriceRow must be
// checked before indexing. The values are single precision and widened on use; writing them as
// doubles would shift prices slightly.
constexpr std::array<GrowthRow, source::slotCount - 1> growthRows{{
    {1.05f, 1.2f, 1.028f, 0.3f},
    {1.06f, 2.8f, 1.0341f, 1.3f},
    {1.07f, 4.5f, 1.045f, 2.05f},
    {1.08f, 5.9f, 1.0523f, 3.0f},
    {1.085f, 7.9f, 1.063f, 4.3f},
    {1.095f, 10.2f, 1.073f, 6.0f},
    {1.105f, 12.5f, 1.0757f, 7.9f},
    {1.12f, 14.0f, 1.087f, 9.2f},
    {1.13f, 15.3f, 1.0858f, 10.8f},
    {1.14f, 17.5f, 1.099f, 12.4f},
    {1.155f, 19.2f, 1.105f, 14.0f},
    {1.17f, 21.0f, 1.10f, 15.6f},
}};

// The record's themes run 0 to 10; anything else found in a save shows as theme 0.
int currentTheme() {
    const int theme = Brain::world().easterEggIndex();
    return theme >= 0 && theme < source::themeCount ? theme : 0;
}

} // namespace

const std::array<Rgba, source::slotCount> source::ballColourUnlocked{{
    {214, 5, 20, 255},
    {255, 53, 30, 255},
    {255, 103, 35, 255},
    {255, 153, 44, 255},
    {255, 255, 65, 255},
    {0, 204, 44, 255},
    {0, 102, 17, 255},
    {0, 153, 152, 255},
    {0, 51, 150, 255},
    {104, 2, 199, 255},
    {158, 52, 200, 255},
    {255, 138, 216, 255},
    {0, 0, 0, 255},
}};

const std::array<std::array<const char*, source::slotCount>, source::themeCount> source::ballNames{{
    {"Red", "Rose", "Orange", "Poop", "Yellow", "Lime", "Green", "Aqua", "Blue", "Magenta", "Purple", "Pink",
     "Prestige"},
    {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa", "Lambda", "Mu",
     "Prestige"},
    {"Red", "Rose", "Orange", "Poop", "Yellow", "Lime", "Green", "Aqua", "Blue", "Magenta", "Purple", "Pink",
     "Prestige"},
    {"Laaaa", "Poop", "Evil", "Yum Yum", "Oh No", "Ballin", "白饭", "Luv", "Angry", "Teehee", "Hrmm", "Alien",
     "Prestige"},
    {"W", "A", "T", "E", "R", "M", "E", "L", "O", "N", "S", "!", "Prestige"},
    {"Candy Corn", "Carmel", "Kiss", "Cotton Candy", "Gum Ball", "Gum Drop", "Gummy Bear", "Jelly Bean",
     "Lollipop", "Marshmellow", "Mint", "Chocolate", "Prestige"},
    {"Pool", "Football", "Baseball", "Basketball", "Beachball", "Bowling", "Football", "Golfball", "Hockey",
     "Tennis", "Volleyball", "Yoga", "Prestige"},
    {"Freedom", "Beer", "Tea", "Love", "Pasta", "Made in", "Anime", "Football", "Sorry", "Vodka", "Banks",
     "Nukes", "Prestige"},
    {"Garnet", "Ruby", "Carnelian", "Amber", "Cirtine", "Peridot", "Emerald", "Crystal", "Sapphire", "Amethyst",
     "Alexandrite", "Pink Diamond", "Prestige"},
    {"Asteroid", "Pluto", "Neptune", "Uranus", "Saturn", "Jupiter", "Mars", "Moon", "Earth", "Venus", "Mercury",
     "Sun", "Prestige"},
    {"Egg", "Pancakes", "Hamburger", "Fries", "Chicken", "Pizza", "Popcorn", "Soda", "Cookie", "Ice Cream", "Pie",
     "Doughnut", "Prestige"},
}};

std::int32_t source::ballLevel() const { return GameState::live().ballLevel[static_cast<std::size_t>(tag)]; }

void source::setBallLevel(std::int32_t value) { GameState::live().ballLevel[static_cast<std::size_t>(tag)] = value; }

double source::getValue(std::int32_t level, double a, double b) {
    return std::pow(a, static_cast<double>(level)) * std::pow(10.0, b);
}

double source::getCostValueAtLevel(std::int32_t level) const {
    // The prestige slot is not priced by growth, so it reports the money ceiling here and zero
    // income in getCollectValueAtLevel.
    if (!hasPriceRow()) {
        return Utilities::maxMoney;
    }
    const GrowthRow& row = growthRows[static_cast<std::size_t>(tag)];
    // High levels can overflow a double: 1.17 ^ 9999 is far beyond 1e308 and becomes infinity,
    // which the clamp turns into maxMoney.
    return Utilities::clampDouble(getValue(level, row.priceGrowth, row.priceExponent) *
                                  Brain::prestige().adjustedCostMultiple());
}

double source::getCollectValue() const { return getCollectValueAtLevel(ballLevel()); }

double source::getCollectValueAtLevel(std::int32_t level) const {
    if (!hasPriceRow()) {
        return 0.0;
    }
    const GrowthRow& row = growthRows[static_cast<std::size_t>(tag)];
    return Utilities::clampDouble(getValue(level, row.incomeGrowth, row.incomeExponent) *
                                  Brain::prestige().adjustedCollectMultiple());
}

std::string source::getCostDisplay() const { return Brain::convertValueToDisplay(getCostValue()); }

std::string source::getCollectDisplay() const { return "+" + Brain::convertValueToDisplay(getCollectValue()); }

std::string source::getUpgradeTitle() const {
    return ballNames[static_cast<std::size_t>(currentTheme())][static_cast<std::size_t>(tag)];
}

// Asking has a side effect. The first Large ball requested from the lucky generator clears
// luckyBallIsAvailable and gets -1; the next request gets the real level again. Call it once per
// ball made, not to look at the level; the overload without arguments is for that.
std::int32_t source::getLevel(BallType balltype) {
    luckyball& lucky = Brain::luckyball();
    if (balltype == BallType::Large && lucky.luckyBallIsAvailable && tag == lucky.luckyBallPipeNumber) {
        lucky.luckyBallIsAvailable = false;
        return -1;
    }
    return ballLevel();
}

bool source::canBuy() const {
    if (ballLevel() > maxLevel - 1) {
        return false;
    }
    return getCostValue() <= Utilities::clampDouble(Brain::world().bank());
}

LevelledPurchase source::purchase() const {
    // The level is read now, while the price function keeps this pointer, so the source must
    // outlive any use of that function.
    return {ballLevel(), maxLevel, [this](std::int32_t level) { return getCostValueAtLevel(level); }};
}

bool source::buy() {
    if (!canBuy()) {
        return false;
    }
    // Level 0 here means this purchase unlocks the generator, so the test has to come before the
    // level is raised.
    if (ballLevel() == 0) {
        AnalyticsEvents::ballUnlocked(tag, Brain::prestige().prestigeLevel());
    }
    // The price depends on the current level. Raising the level first would charge for the
    // following level instead.
    Brain::world().setBank(Brain::world().bank() - getCostValue());
    setBallLevel(ballLevel() + 1);
    ModelHooks::current().happened(GameEvent::Purchase);
    return true;
}

Rgba source::getBallColour(bool luckyBallActive) const {
    // The lucky colour wins over the locked one, and the locked one over the theme.
    if (tag == Brain::luckyball().luckyBallPipeNumber && luckyBallActive) {
        return {255, 255, 255, 255};
    }
    if (ballLevel() <= 0) {
        return ballColourLocked;
    }
    const int theme = Brain::world().easterEggIndex();
    if (theme == 0 || theme == 2) {
        return ballColourUnlocked[static_cast<std::size_t>(tag)];
    }
    return {255, 255, 255, 255};
}

Rgba source::getBallColourForIcon() const {
    const int theme = Brain::world().easterEggIndex();
    if (ballLevel() > 0) {
        if (theme == 0 || theme == 2) {
            return ballColourUnlocked[static_cast<std::size_t>(tag)];
        }
        return {255, 255, 255, 255};
    }
    // Locked icons are tinted dark in themes 0 to 2 only. Later themes stay white, as their locked
    // look can come from the grey picture that sourceGraphics offers, unlike getBallColour, which
    // darkens a locked generator in any theme.
    return theme <= 2 ? ballColourLocked : Rgba{255, 255, 255, 255};
}

} // namespace Components
