#pragma once

#include "model/BoostShop.h"
#include "model/Brain.h"
#include "platform/InstanceSlot.h"
#include "ui/Panel.h"
#include "ui/TabGrid.h"

#include <array>
#include <string>

// The Boosts tab: time warps and permanent cash multiples bought with gold, and two boosts
// paid for by watching a rewarded advert (two hours of cash, two hours of double income),
// each with its cool-down or remaining time on the cell. A granted boost is announced by
// the boost notice.
class PanelBoosts : public TabGrid {
public:
    static constexpr int numButtons = BoostShop::count;
    // The cells paid for by a rewarded advert.
    static constexpr int cashDropCell = BoostShop::cashDropCell;
    static constexpr int doubleIncomeCell = BoostShop::doubleIncomeCell;
    // Double income can be topped up while less than this is left.
    static constexpr float doubleIncomeTopUpLimitSeconds = BoostShop::doubleIncomeTopUpLimitSeconds;
    static const std::array<Panel::PanelSprite, numButtons> images;

    // The tab of the current session, or null.
    static PanelBoosts* self();
    // Redraw every cell at the tab's next frame; a class-level flag of the session.
    static bool& forceRefresh();

    static std::string getNameDisplay(int index);
    static std::string getInfo(int index);
    static std::string getCostDisplay(int index);
    // The gold a cell costs; 0 for the advert cells and for an index without a cell.
    static int getCostValue(int index);
    static bool isAdvertCell(int index) { return BoostShop::isAdvertCell(index); }
    // Whether the cell can be taken now (gold enough, off cool-down, room for double income).
    static bool canBuy(int index);

    explicit PanelBoosts(std::string cellTemplate);

    // Income per second when the cash-drop advert was asked for; the boost model keeps it and
    // works the reward out from it.
    static double IPSForAd() { return Brain::boost().cashDropIncome(); }

    void buttonPressed(int index);
    // The whole press: buys, then announces the boost or starts its advert. False, with
    // nothing changed, when the cell cannot be taken or its advert cannot be shown.
    bool buyBoost(
        int index); // The shop checks, charges and applies; the notice's texts are prepared. False and no
    // change when the cell cannot be taken.
    bool buy(int index);
    // Prepares the notice's title, text and picture for the cell's boost at an income rate.
    static void announce(int index, double incomePerSecond);
    void UpdateTimers(int index);
    void SetImage(int index);

protected:
    void start() override;
    void update() override;

private:
    InstanceSlot<PanelBoosts> slot;
};
