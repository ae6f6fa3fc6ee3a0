/*
 * Fills the cells of the boost shop and carries a press through to the purchase and its notice. A
 * press goes from buttonPressed to buyBoost, which checks the advert, and on to buy, which has the
 * game make the purchase and lets announce write the notice's texts into the boost model. After
 * that either the advert runs or the BoostsCollect overlay opens. Prices and the right to buy come
 * from BoostShop, while the titles and durations are fixed here. The two advert cells are updated
 * every frame because their countdown and advert availability change.
 */
#include "ui/PanelBoosts.h"

#include "model/BoostShop.h"
#include "model/Brain.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "game/Game.h"
#include "services/AdManager.h"
#include "ui/GlobalUIConstants.h"
#include "ui/ScreenState.h"
#include "ui/Widgets.h"

namespace {

// A cell's fixed texts; the advert cells' duration line is worked out as it runs.
struct BoostCell {
    const char* title;
    const char* duration;
};

// The row number is the cell index that is also handed to BoostShop and to the game, so the rows
// must keep the shop's order.
constexpr std::array<BoostCell, PanelBoosts::numButtons> boostCells{{
    {"Fast Cash", "2 Hour"},
    {"Fast Cash", "24 Hour"},
    {"Fast Cash", "3 Day"},
    {"Fast Cash", "7 Day"},
    {"x2 Cash", "2 Hour"},
    {"x4 Cash", "Permanent"},
    {"x8 Cash", "Permanent"},
    {"x16 Cash", "Permanent"},
}};

// The words for what a time warp pays, by cell as the shop's hours.
constexpr std::array<const char*, BoostShop::timeWarpHours.size()> timeWarpWords{"2 hours", "24 hours",
                                                                                 "3 days", "7 days"};

// Null for an index outside the table, which the text getters turn into an empty string.
const BoostCell* boostCell(int index) {
    return index >= 0 && index < PanelBoosts::numButtons ? &boostCells[static_cast<std::size_t>(index)]
                                                         : nullptr;
}

void colourButton(GameObject& cell, bool active) {
    Widgets::tint(cell.find("Button"),
                  active ? GlobalUIConstants::buttonColorActive : GlobalUIConstants::buttonColorInactive);
}

} // namespace

const std::array<Panel::PanelSprite, PanelBoosts::numButtons> PanelBoosts::images{
    Panel::PanelSprite::BoostsClock,     Panel::PanelSprite::BoostsClock,
    Panel::PanelSprite::BoostsClock,     Panel::PanelSprite::BoostsClock,
    Panel::PanelSprite::BoostsLightning, Panel::PanelSprite::BoostsLightning,
    Panel::PanelSprite::BoostsLightning, Panel::PanelSprite::BoostsLightning};

PanelBoosts* PanelBoosts::self() {
    return InstanceSlot<PanelBoosts>::get();
}

bool& PanelBoosts::forceRefresh() {
    return ScreenState::current().forceRefresh[static_cast<std::size_t>(Panel::PanelType::Boosts)];
}

PanelBoosts::PanelBoosts(std::string cellTemplate) : TabGrid(std::move(cellTemplate)) {
    slot.claim(*this);
}

std::string PanelBoosts::getNameDisplay(int index) {
    const BoostCell* boost = boostCell(index);
    return boost ? boost->title : "";
}

// The two advert cells replace their fixed duration by a countdown while one runs: the cash drop
// shows the wait until the next drop, double income the time it still lasts. At 0 the fixed text
// returns.
std::string PanelBoosts::getInfo(int index) {
    const BoostCell* boost = boostCell(index);
    if (!boost) {
        return "";
    }
    const Components::boost& model = Brain::boost();
    if (index == cashDropCell && model.getTimeTillNextAdDropSeconds() > 0.0f) {
        return Brain::formatTime(model.getTimeTillNextAdDropSeconds());
    }
    if (index == doubleIncomeCell && model.getDoubleIncomeTimeLeftSeconds() > 0.0f) {
        return Brain::formatTime(model.getDoubleIncomeTimeLeftSeconds());
    }
    return boost->duration;
}

std::string PanelBoosts::getCostDisplay(int index) {
    const BoostCell* boost = boostCell(index);
    const int cost = BoostShop::goldCost(index);
    // A cost of 0 or less gives an empty text, so the button never reads "0 Gold".
    return boost && cost > 0 ? std::to_string(cost) + " Gold" : "";
}

int PanelBoosts::getCostValue(int index) {
    return BoostShop::goldCost(index);
}

bool PanelBoosts::canBuy(int index) {
    return BoostShop::canBuy(index);
}

void PanelBoosts::start() {
    for (int i = 0; i < numButtons; ++i) {
        GameObject* copy = addCell(i, [this](int index) { buttonPressed(index); });
        if (!copy) {
            continue;
        }
        setText(*copy, "TextTitle", getNameDisplay(i));
        setButton(*copy, getCostDisplay(i), true);
        setPicture(*copy, images[static_cast<std::size_t>(i)]);
        setText(*copy, "TextLevel", getInfo(i));
        // Comes after setButton, which draws every button as available; SetImage then recolours
        // the advert cells by whether an advert is ready.
        SetImage(i);
    }
    cacheLayout();
}

void PanelBoosts::update() {
    if (forceRefresh()) {
        // Cleared before the redraw, so one request causes one pass. Only pictures and advert
        // colours are renewed; the timers below run every frame in any case.
        forceRefresh() = false;
        for (int i = 0; i < numButtons; ++i) {
            SetImage(i);
        }
    }
    UpdateTimers(cashDropCell);
    UpdateTimers(doubleIncomeCell);
}

void PanelBoosts::SetImage(int index) {
    GameObject* target = cell(index);
    if (!target) {
        return;
    }
    const bool advert = isAdvertCell(index);
    if (advert) {
        colourButton(*target, AdManager::IsRewardedVideoReady());
    }
    if (GameObject* badge = target->find("Button/ImageButton")) {
        // The video badge shows on advert cells only and is hidden on those paid with gold. Its
        // sprite is left alone when there is no panel to supply one.
        badge->SetActive(advert);
        if (auto* image = advert ? badge->getComponent<Image>() : nullptr; image && Panel::self()) {
            image->setSprite(Panel::self()->GetSpriteImage(Panel::PanelSprite::PlayVideo));
        }
    }
}

void PanelBoosts::UpdateTimers(int index) {
    GameObject* target = cell(index);
    if (!target) {
        return;
    }
    setText(*target, "TextLevel", getInfo(index));
    // Stricter than the colour from SetImage: the boost must also be buyable now, so the button
    // stays inactive during a countdown that forbids buying. As this runs each frame, it has the
    // last word on the advert cells.
    colourButton(*target, AdManager::IsRewardedVideoReady() && canBuy(index));
}

void PanelBoosts::buttonPressed(int index) {
    if (pressIgnored()) {
        return;
    }
    buyBoost(index);
}

bool PanelBoosts::buyBoost(int index) {
    // Checked first: an advert cell that cannot show its advert must not disturb the reward
    // that an earlier advert may still owe (such as the second share of a doubled gather).
    if (isAdvertCell(index) && !AdManager::IsRewardedVideoReady()) {
        // The player is told about the missing advert only if the boost could otherwise be had;
        // when canBuy refuses it, the press stays silent.
        if (canBuy(index)) {
            AdManager::tellAdvertNotAvailable();
        }
        return false;
    }
    if (!buy(index)) {
        return false;
    }
    if (isAdvertCell(index)) {
        // The game is used without a null check because buy has just succeeded, and it fails when
        // there is no game.
        Game::of(scene())->showAdvert();
    } else if (Panel* panel = Panel::self()) {
        // Opened after buy, since announce has by then written the texts for this purchase.
        panel->showOverlay(Panel::Overlay::BoostsCollect);
    }
    FlashCell(index);
    return true;
}

bool PanelBoosts::buy(int index) {
    // Read before the purchase, so a change of income that the purchase brings about does not
    // enter the amount announced.
    const double ips = Brain::world().incomePerSecond();
    Game* game = Game::of(scene());
    if (!game || !game->buyBoost(index)) {
        return false;
    }
    announce(index, ips);
    return true;
}

// Writes only the notice's texts and its drop flag, and pays nothing, so it can also be called
// without a purchase to show a sample notice.
void PanelBoosts::announce(int index, double incomePerSecond) {
    Components::boost& boost = Brain::boost();
    boost.recentBoostTitleDisplay = "Time Warp!";
    if (index >= 0 && index < static_cast<int>(timeWarpWords.size())) {
        const std::size_t warp = static_cast<std::size_t>(index);
        boost.recentBoostIsDrop = true;
        // The amount is income per second times the seconds in the warp: 5 per second over 24
        // hours is 5 * 60 * 60 * 24 = 432000.
        boost.recentBoostInfoDisplay =
            std::string("<color=\"white\">") + timeWarpWords[warp] + " of cash\n<color=#FFA800>" +
            Brain::convertValueToDisplay(incomePerSecond * 60 * 60 * BoostShop::timeWarpHours[warp]);
        return;
    }
    if (index == doubleIncomeCell) {
        boost.recentBoostIsDrop = false;
        boost.recentBoostTitleDisplay = "Cash Multiple!";
        boost.recentBoostInfoDisplay =
            "<color=\"white\">2 hours of\n<color=#FFA800>x2 <color=\"white\">cash boost";
        return;
    }
    // Turns the cell index into a position in the shop's multiples: the first multiple cell gives
    // 0, and a cell before it gives a negative number, which the range check rejects.
    if (const int multiple = index - BoostShop::firstMultipleCell;
        multiple >= 0 && multiple < static_cast<int>(BoostShop::multiples.size())) {
        // The cast to int keeps decimals out of the text, so a multiple of 4 reads "x4".
        const std::string times =
            std::to_string(static_cast<int>(BoostShop::multiples[static_cast<std::size_t>(multiple)]));
        boost.recentBoostIsDrop = false;
        boost.recentBoostTitleDisplay = "Cash Multiple!";
        boost.recentBoostInfoDisplay =
            "<color=\"white\">Permanent <color=#FFA800>x" + times + "\n<color=\"white\">cash boost";
        return;
    }
    Log::write("boost for selected index does not exist");
    // Emptied so that the text of an earlier boost does not stay behind for an unknown index.
    boost.recentBoostInfoDisplay = "";
}
