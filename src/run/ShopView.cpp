/*
 * Copies prices, pay and stop times out of the model and the running game into a plain value, so
 * that a buying strategy can weigh them without reaching into either.
 */
#include "run/ShopView.h"

#include "model/Brain.h"
#include "platform/scene/Scene.h"
#include "scene/GameScene.h"

ShopView ShopView::look() {
    ShopView view;
    const Components::world& world = Brain::world();
    view.bank = world.bank();
    view.incomePerSecond = world.incomePerSecond();
    view.periodNow = Components::world::getPeriodAtLevel(world.periodLevel());
    view.periodNext = Components::world::getPeriodAtLevel(world.periodLevel() + 1);
    for (int i = 0; i < generatorCount; ++i) {
        const Components::source& source = *Brain::sourceArray()[static_cast<std::size_t>(i)];
        // A locked generator's balls would pay at level 0, but it drops none.
        const double collectNow = source.isUnlocked() ? source.getCollectValue() : 0.0;
        // Filled by position: cost, collectNow and collectNext are all doubles, so reordering
        // Generator's fields would still compile but mix them up. For a locked generator at level
        // 0 collectNext is the pay at level 1, so all of it counts as gain.
        view.generators[static_cast<std::size_t>(i)] = {source.ballLevel(), source.getCostValue(), collectNow,
                                                         source.getCollectValueAtLevel(source.ballLevel() + 1),
                                                         source.isMaxLevel()};
    }
    // The cell number doubles as the UpgradeCell value, so both must keep the same order, from
    // production at 0 to gravity at 7.
    for (int i = 0; i < PanelUpgrades::numButtons; ++i) {
        view.upgrades[static_cast<std::size_t>(i)] = {PanelUpgrades::cellCost(i), PanelUpgrades::isCellAtMaxLevel(i)};
    }
    // Without a game scene the time and the stopped seconds stay 0. The game time is set first
    // because both totals are taken up to it.
    if (const GameScene* game = GameScene::self()) {
        view.gameSeconds = game->scene().time().time();
        view.productionStoppedSeconds = game->stats().production.secondsUpTo(view.gameSeconds);
        view.hammersStoppedSeconds = game->stats().hammers.secondsUpTo(view.gameSeconds);
    }
    return view;
}
