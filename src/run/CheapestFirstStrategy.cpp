/*
 * Puts every generator and then every machine upgrade through one shared test that keeps the
 * cheapest the bank can pay for, giving none when nothing qualifies.
 */
#include "run/CheapestFirstStrategy.h"

#include "run/ShopView.h"

std::optional<AutoplayOffer> CheapestFirstStrategy::nextPurchase(const ShopView& shop) {
    std::optional<AutoplayOffer> best;
    const auto consider = [&best, &shop](bool atMaxLevel, AutoplayOffer offer) {
        // The comparison is strict, so at equal cost the earlier cell stays and a generator wins
        // over an upgrade.
        if (!atMaxLevel && offer.cost <= shop.bank && (!best || offer.cost < best->cost)) {
            best = offer;
        }
    };
    for (int i = 0; i < ShopView::generatorCount; ++i) {
        const ShopView::Generator& generator = shop.generators[static_cast<std::size_t>(i)];
        consider(generator.atMaxLevel, {generator.cost, Panel::PanelType::Balls, i});
    }
    for (int i = 0; i < PanelUpgrades::numButtons; ++i) {
        const ShopView::Upgrade& upgrade = shop.upgrades[static_cast<std::size_t>(i)];
        consider(upgrade.atMaxLevel, {upgrade.cost, Panel::PanelType::Upgrades, i});
    }
    return best;
}
