/*
 * Shows eight upgrades as cells, driven by one table that ties each cell index to its model's
 * questions and to the scene upgrade it buys. The static queries, the drawing and the press all
 * reach that table through a range-checked look-up. start makes the cells, and update redraws them
 * when the flag is set or the interval has passed. A press takes a quote for the chosen amount and
 * buys level by level through Game.
 */
#include "ui/PanelUpgrades.h"

#include "model/BatchPurchase.h"
#include "model/Brain.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "game/Game.h"
#include "ui/ScreenState.h"

#include <functional>

namespace {

using hammerType = Components::hammer::type;
using grinderType = Components::grinder::type;
using worldType = Components::world::type;

// What a cell reads from its model option and the upgrade it buys.
struct UpgradeCell {
    std::function<std::string()> title;
    std::function<std::string()> info;
    std::function<bool()> isMaxLevel;
    std::function<bool()> canBuy;
    std::function<double()> cost;
    std::function<LevelledPurchase()> purchase;
    GameScene::Upgrade upgrade;
};

// Takes the function that returns the model and not the model itself. The table is static and
// outlives a session, so each lambda fetches the model anew when called and holds no reference
// that could go stale.
template <class Model, class Option>
UpgradeCell cellOf(Model& (*model)(), Option option, GameScene::Upgrade upgrade) {
    return {[=] { return model().getUpgradeTitle(option); }, [=] { return model().getInfo(option); },
            [=] { return model().isMaxLevel(option); },      [=] { return model().canBuy(option); },
            [=] { return model().getCostValue(option); },    [=] { return model().purchase(option); },
            upgrade};
}

// Row order is cell order and has to agree with images, hammerSpeedCell and grinderSpeedCell: row
// 3 is the grinder speed, drawn with the GrinderUpgrade picture. The table is built at the first
// call.
const std::array<UpgradeCell, PanelUpgrades::numButtons>& upgradeCells() {
    static const std::array<UpgradeCell, PanelUpgrades::numButtons> cells{
        cellOf(&Brain::world, worldType::ballPeriod, GameScene::Upgrade::Production),
        cellOf(&Brain::hammer, hammerType::speed, GameScene::Upgrade::HammerSpeed),
        cellOf(&Brain::hammer, hammerType::height, GameScene::Upgrade::HammerHeight),
        cellOf(&Brain::grinder, grinderType::speed, GameScene::Upgrade::GrinderSpeed),
        cellOf(&Brain::grinder, grinderType::teethCount, GameScene::Upgrade::GrinderTeethCount),
        cellOf(&Brain::grinder, grinderType::teethSize, GameScene::Upgrade::GrinderTeethSize),
        cellOf(&Brain::grinder, grinderType::size, GameScene::Upgrade::GrinderSize),
        cellOf(&Brain::world, worldType::gravity, GameScene::Upgrade::Gravity),
    };
    return cells;
}

// Valid indexes are 0 to 7; -1 or 8 gives null, which each caller handles with its own fallback.
const UpgradeCell* upgradeCell(int index) {
    return index >= 0 && index < PanelUpgrades::numButtons ? &upgradeCells()[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace

const std::array<Panel::PanelSprite, PanelUpgrades::numButtons> PanelUpgrades::images{
    Panel::PanelSprite::PipeUpgrade,    Panel::PanelSprite::HammerUpgrade,  Panel::PanelSprite::HammerUpgrade,
    Panel::PanelSprite::GrinderUpgrade, Panel::PanelSprite::GrinderUpgrade, Panel::PanelSprite::GrinderUpgrade,
    Panel::PanelSprite::GrinderUpgrade, Panel::PanelSprite::GravityBall};

bool& PanelUpgrades::forceRefresh() {
    return ScreenState::current().forceRefresh[static_cast<std::size_t>(Panel::PanelType::Upgrades)];
}

std::string PanelUpgrades::getTitle(int index) {
    const UpgradeCell* upgrade = upgradeCell(index);
    return upgrade ? upgrade->title() : "Unknown Button";
}

bool PanelUpgrades::canBuyCell(int index) {
    const UpgradeCell* upgrade = upgradeCell(index);
    return upgrade && upgrade->canBuy();
}

double PanelUpgrades::cellCost(int index) {
    const UpgradeCell* upgrade = upgradeCell(index);
    return upgrade ? upgrade->cost() : 0.0;
}

bool PanelUpgrades::isCellAtMaxLevel(int index) {
    const UpgradeCell* upgrade = upgradeCell(index);
    return !upgrade || upgrade->isMaxLevel();
}

void PanelUpgrades::start() {
    for (int i = 0; i < numButtons; ++i) {
        GameObject* copy = addCell(i, [this](int index) { upgradeButtonPressed(index); });
        if (!copy) {
            continue;
        }
        // Title and picture are set only here; Refresh covers just the parts that change with
        // level and money.
        setText(*copy, "TextTitle", getTitle(i));
        setPicture(*copy, images[static_cast<std::size_t>(i)]);
        Refresh(i);
    }
    cacheLayout();
}

void PanelUpgrades::update() {
    // The timed redraw is needed because the bank can change what is affordable without anything
    // setting the flag.
    if (fullRedrawDue(forceRefresh(), refreshSeconds)) {
        for (int i = 0; i < numButtons; ++i) {
            Refresh(i);
        }
    }
}

void PanelUpgrades::Refresh(int index) {
    SetText(index);
    SetPrice(index);
    SetImage(index);
}

void PanelUpgrades::SetText(int index) {
    GameObject* target = cell(index);
    if (const UpgradeCell* upgrade = upgradeCell(index); target && upgrade) {
        setText(*target, "TextLevel", upgrade->info());
    }
}

void PanelUpgrades::SetPrice(int index) {
    GameObject* target = cell(index);
    if (const UpgradeCell* upgrade = upgradeCell(index); target && upgrade) {
        // Button text and enabled state come from the same quote, so they cannot disagree.
        const BatchPurchase::Quote quote = BatchPurchase::quoteChosen(upgrade->purchase());
        setButton(*target, BatchPurchase::buttonText(quote), quote.affordable);
    }
}

void PanelUpgrades::SetImage(int index) {
    if (GameObject* target = cell(index)) {
        hideButtonImage(*target);
    }
}

void PanelUpgrades::upgradeButtonPressed(int index) {
    if (pressIgnored()) {
        return;
    }
    const UpgradeCell* upgrade = upgradeCell(index);
    if (!upgrade) {
        return;
    }
    Game* game = Game::of(scene());
    // Buys a single level and is the step BatchPurchase::buy works with. It asks canBuy again each
    // time, because every level bought changes the bank and the next price; false means that
    // nothing was bought.
    const auto buyOne = [game, upgrade] {
        if (!upgrade->canBuy()) {
            return false;
        }
        game->buyUpgrade(upgrade->upgrade);
        return true;
    };
    // The quote is taken anew at the press, not from what the button shows. Testing game first
    // matters, as buyOne uses the pointer unchecked. The cell flashes only if at least one level
    // was bought.
    if (game && BatchPurchase::buy(BatchPurchase::quoteChosen(upgrade->purchase()), buyOne) > 0) {
        FlashCell(index);
    }
    // Runs even when nothing was bought, since the price on the cell may be up to a second old.
    Refresh(index);
}
