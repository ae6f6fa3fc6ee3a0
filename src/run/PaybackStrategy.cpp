/*
 * Picks the purchase that pays for itself soonest, counting the time needed to save up for it.
 * Each call first updates running shares of how long production and hammers stood still, which
 * candidates() turns into an estimated income gain per cell. nextPurchase() then compares waiting
 * plus payback times, so one object has to be kept across calls for the shares to mean anything.
 */
#include "run/PaybackStrategy.h"

#include "run/ShopView.h"

#include <algorithm>
#include <limits>

namespace {

using UpgradeCell = ShopView::UpgradeCell;

constexpr std::array<UpgradeCell, 2> hammerCells{UpgradeCell::hammerSpeed, UpgradeCell::hammerHeight};
constexpr std::array<UpgradeCell, 4> grinderCells{UpgradeCell::grinderSpeed, UpgradeCell::teethCount,
                                                  UpgradeCell::teethSize, UpgradeCell::grinderSize};
// Gravity speeds every ball up, the jammed ones among them, but clears less of a jam than the machine behind it.
constexpr double gravityShareOfJamIncome = 0.5;

// Income per second that each unit a small ball pays brings, over every unlocked generator.
double incomePerCollectUnit(const ShopView& shop) {
    double collected = 0.0;
    for (const ShopView::Generator& generator : shop.generators) {
        collected += generator.collectNow;
    }
    return collected > 0.0 ? shop.incomePerSecond / collected : 0.0;
}

} // namespace

// Moves the share towards the latest stretch in proportion to its length. If 2 of the last 5
// seconds were stopped, the target is 0.4; with 5 seconds a tenth of the memory, a share of 0
// becomes 0.04. Elapsed must be above zero, which watchStops() ensures.
void PaybackStrategy::StopShare::update(double stoppedSeconds, double elapsed) {
    const double recent = std::clamp((stoppedSeconds - lastStoppedSeconds) / elapsed, 0.0, 1.0);
    share += (recent - share) * std::min(1.0, elapsed / stopMemorySeconds);
    lastStoppedSeconds = stoppedSeconds;
}

void PaybackStrategy::watchStops(const ShopView& shop) {
    const double elapsed = shop.gameSeconds - lastLookSeconds;
    if (elapsed <= 0.0) {
        return;
    }
    productionStopped.update(shop.productionStoppedSeconds, elapsed);
    hammersStopped.update(shop.hammersStoppedSeconds, elapsed);
    lastLookSeconds = shop.gameSeconds;
}

double PaybackStrategy::jamIncome(const ShopView& shop, double share) {
    // Income of 100 with a share of 0.2 was earned in 0.8 of the time, so the stops cost 100 * 0.2
    // / 0.8 = 25. The cap has to stay below 1 for the division to hold.
    const double jam = std::min(share, largestJamShare);
    return shop.incomePerSecond * jam / (1.0 - jam) * jamClearedPerLevel;
}

std::vector<PaybackStrategy::Candidate> PaybackStrategy::candidates(const ShopView& shop) const {
    std::vector<Candidate> found;
    // Production stops when the hammers fall behind, or when the hammers stop because the grinders do.
    const double productionShare = std::min(productionStopped.share, largestJamShare);
    const double grinderJam = hammersStopped.share;
    // With production stopped 0.5 of the time and hammers 0.3, the grinders are charged 0.3 and
    // the hammers the remaining 0.2.
    const double hammerJam = std::max(0.0, productionStopped.share - hammersStopped.share);
    const double perCollectUnit = incomePerCollectUnit(shop);
    for (int i = 0; i < ShopView::generatorCount; ++i) {
        const ShopView::Generator& generator = shop.generators[static_cast<std::size_t>(i)];
        if (generator.atMaxLevel) {
            continue;
        }
        // An unlock adds a generator's balls, which a stopped production holds back as it holds the others.
        const double spared = generator.level == 0 ? 1.0 - productionShare : 1.0;
        found.push_back({{generator.cost, Panel::PanelType::Balls, i},
                         perCollectUnit * (generator.collectNext - generator.collectNow) * spared});
    }
    const auto addUpgrade = [&found, &shop](UpgradeCell cell, double incomeGained) {
        const ShopView::Upgrade& upgrade = shop.upgrade(cell);
        if (!upgrade.atMaxLevel) {
            found.push_back({{upgrade.cost, Panel::PanelType::Upgrades, static_cast<int>(cell)}, incomeGained});
        }
    };
    // A period going from 2 to 1.6 gives 2 / 1.6 - 1 = 0.25 more balls. Without a next period the
    // gain is 0 and nextPurchase() passes the cell over.
    const double moreBalls = shop.periodNext > 0.0 ? shop.periodNow / shop.periodNext - 1.0 : 0.0;
    addUpgrade(UpgradeCell::production, shop.incomePerSecond * moreBalls * (1.0 - productionShare));
    for (UpgradeCell cell : hammerCells) {
        addUpgrade(cell, jamIncome(shop, hammerJam));
    }
    for (UpgradeCell cell : grinderCells) {
        addUpgrade(cell, jamIncome(shop, grinderJam));
    }
    addUpgrade(UpgradeCell::gravity, jamIncome(shop, productionStopped.share) * gravityShareOfJamIncome);
    return found;
}

std::optional<AutoplayOffer> PaybackStrategy::nextPurchase(const ShopView& shop) {
    watchStops(shop);
    // Payback times divide by income, so without any the cheapest-first strategy chooses. The
    // stops are recorded before this, keeping the shares current.
    if (shop.incomePerSecond <= 0.0) {
        return withoutIncome.nextPurchase(shop);
    }
    const Candidate* best = nullptr;
    double bestSeconds = std::numeric_limits<double>::infinity();
    const std::vector<Candidate> found = candidates(shop);
    for (const Candidate& candidate : found) {
        if (candidate.incomeGained <= 0.0) {
            continue;
        }
        // With a bank of 100 and income of 10, a cell costing 300 that gains 5 takes 20 + 60 = 80
        // seconds and beats one costing 90 that gains 1, at 90 seconds.
        const double saving = std::max(0.0, candidate.offer.cost - shop.bank) / shop.incomePerSecond;
        const double seconds = saving + candidate.offer.cost / candidate.incomeGained;
        if (seconds < bestSeconds) {
            bestSeconds = seconds;
            best = &candidate;
        }
    }
    // When the best cell is still too dear, none is returned so that the bank grows towards it
    // instead of going on a lesser one.
    if (!best || best->offer.cost > shop.bank) {
        return std::nullopt;
    }
    return best->offer;
}
