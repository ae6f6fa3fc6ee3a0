/*
 * Buys boosts through the cells of the Boosts tab and checks what they cost, pay and display. Gold
 * cells take their price at once and raise a notice that has to be dismissed before play goes on.
 * Advert cells depend on whether an advert is loaded and on timers measured against the test's
 * clock. The gold, the multiplier and the texts of the last boost live in the shared Brain state,
 * so a test that makes several purchases resets them between cases.
 */
#include "support/RewardGame.h"

#include "model/Utilities.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/GlobalUIConstants.h"

namespace {

class PanelBoostsTest : public RewardGame {
protected:
    std::string cellText(int index, const char* child) {
        return PanelBoosts::self()->cell(index)->find(child)->getComponent<Label>()->text();
    }
    Color buttonColour(int index) {
        return PanelBoosts::self()->cell(index)->find("Button")->getComponent<Image>()->color();
    }
    // Converts the byte constants into the type that an Image reports, so that the two can be
    // compared.
    static Color colourOf(Rgba c) { return Color::fromBytes(c.r, c.g, c.b, c.a); }
};

TEST_F(PanelBoostsTest, GoldBuysTimeWarpsAndMultiplesOnlyWhenThereIsEnoughOfIt) {
    struct Case {
        int cell;
        double gold;
        bool bought;
        double bankGain;
        float multiplier;
        const char* title;
        std::string info;
    };
    // Prices are tested at the exact amount or one below it. The bank gains are 10 a second over
    // the length of the warp: 10 x 86400 = 864000 for one day, shown as $864K, and three times
    // that, 2592000, for three days.
    const Case cases[] = {
        {1, 49, false, 0, 1, "", ""},
        {1, 50, true, 10.0 * 86400, 1, "Time Warp!", "<color=\"white\">24 hours of cash\n<color=#FFA800>$864K"},
        {2, 125, true, 10.0 * 86400 * 3, 1, "Time Warp!", "<color=\"white\">3 days of cash\n<color=#FFA800>" + Brain::convertValueToDisplay(2592000.0)},
        {3, 199, false, 0, 1, "", ""},
        {5, 450, true, 0, 4, "Cash Multiple!", "<color=\"white\">Permanent <color=#FFA800>x4\n<color=\"white\">cash boost"},
        {7, 1475, true, 0, 16, "Cash Multiple!", "<color=\"white\">Permanent <color=#FFA800>x16\n<color=\"white\">cash boost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        SCOPED_TRACE(c.gold);
        // The cases share one game, and multipliers compound, so a leftover x4 would turn the next
        // x16 into x64. Old texts would likewise hide a purchase that failed to write its own.
        Brain::boost().setGlobalMultiplier(1.0f);
        Brain::boost().recentBoostTitleDisplay.clear();
        Brain::boost().recentBoostInfoDisplay.clear();
        Brain::boost().recentBoostIsDrop = false;
        Brain::world().setGold(c.gold);
        const Wealth before = wealth();
        ASSERT_TRUE(pressBoostCell(c.cell));
        frames(1);
        EXPECT_DOUBLE_EQ(wealth().bank, before.bank + c.bankGain);
        // A successful purchase ends at exactly zero because the case supplied just the price; a
        // refused one must leave the gold untouched.
        EXPECT_DOUBLE_EQ(Brain::world().gold(), c.bought ? 0.0 : c.gold);
        EXPECT_FLOAT_EQ(Brain::boost().globalMultiplier(), c.multiplier);
        EXPECT_EQ(Panel::self()->shownOverlay(), c.bought ? Panel::Overlay::BoostsCollect : Panel::Overlay::num);
        EXPECT_EQ(Brain::boost().recentBoostTitleDisplay, c.title);
        EXPECT_EQ(Brain::boost().recentBoostInfoDisplay, c.info);
        // In this table the time warps sit in cells below 4 and count as drops, while the
        // multiples in cells 5 and 7 do not.
        EXPECT_EQ(Brain::boost().recentBoostIsDrop, c.bought && c.cell < 4);
        if (c.bought) {
            // The notice is dismissed so that the next case starts with no overlay and can reach
            // its cell.
            ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
        }
        EXPECT_EQ(colourOf(GlobalUIConstants::buttonColorActive), buttonColour(c.cell))
            << "gold cells stay orange whatever the gold";
    }
}

TEST_F(PanelBoostsTest, MultiplesCompoundAndTheReadOutFollows) {
    // The gold covers both prices exactly, 450 for x4 and 825 for x8, and the two multiply to x32.
    Brain::world().setGold(450 + 825);
    ASSERT_TRUE(pressBoostCell(5));
    ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
    ASSERT_TRUE(pressBoostCell(6));
    ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
    frames(1);
    EXPECT_FLOAT_EQ(Brain::boost().globalMultiplier(), 32.0f);
    EXPECT_EQ(scene->find("Panel/Multiplier/Text")->getComponent<Label>()->text(), "x32");
}

TEST_F(PanelBoostsTest, TheAdvertCellsShowTheirTimeAndAreGreyWhenTheyCannotBeTaken) {
    // Pressed while no advert is loaded, so the count of shown adverts must stay at zero.
    ASSERT_TRUE(pressBoostCell(0));
    const Color grey = colourOf(GlobalUIConstants::buttonColorInactive);
    const Color orange = colourOf(GlobalUIConstants::buttonColorActive);
    EXPECT_EQ(buttonColour(0), grey) << "no advert ready";
    EXPECT_EQ(buttonColour(4), grey);
    EXPECT_EQ(advertising->count("showRewarded"), 0);
    EXPECT_EQ(cellText(0, "TextLevel"), "2 Hour");
    EXPECT_EQ(cellText(4, "TextLevel"), "2 Hour");

    advertLoads();
    EXPECT_EQ(buttonColour(0), orange);
    const std::int32_t now = Utilities::timeSince1970();
    // With 7199 of the 7200 seconds gone, one second of the two-hour wait remains, and the cell
    // shows that instead of its title. Double income is set to end in 64800 seconds, which is 18
    // hours.
    Brain::boost().setTimeSinceLastAdDrop(now - 7199);
    Brain::boost().setDoubleIncomeEndTimeStamp(now + 64800);
    frames(1);
    EXPECT_EQ(cellText(0, "TextLevel"), Brain::formatTime(1.0f));
    EXPECT_EQ(cellText(4, "TextLevel"), Brain::formatTime(64800.0f));
    EXPECT_EQ(buttonColour(0), grey) << "cooling down";
    EXPECT_EQ(buttonColour(4), grey) << "18 hours of double income left";
    ASSERT_TRUE(pressBoostCell(0));
    EXPECT_EQ(advertising->count("showRewarded"), 0);

    // One second settles both cells: the wait reaches 7200 seconds, and the double income left
    // falls to 64799, just under the 18 hours at which its cell is grey.
    clock->advance(1.0);
    frames(1);
    EXPECT_EQ(cellText(0, "TextLevel"), "2 Hour");
    EXPECT_EQ(buttonColour(0), orange);
    EXPECT_EQ(buttonColour(4), orange);
}

TEST_F(PanelBoostsTest, AnAdvertCellWithNoAdvertReadyLeavesAPendingDoubledGatherToBePaid) {
    advertLoads();
    Brain::world().idleIncome = 4000.0;
    Brain::world().idleIncomeToCollect = true;
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    frames(2);
    ASSERT_TRUE(pressPath(std::string(collectPath) + "/ButtonGather2x"));
    // The bank is read after the first share is paid, so the later comparison measures the second
    // share alone.
    const double afterFirstShare = wealth().bank;
    // The advert's closing events are late; meanwhile the tab offers no advert.
    advertising->rewardedReady = false;
    EXPECT_FALSE(PanelBoosts::self()->buyBoost(PanelBoosts::cashDropCell));
    EXPECT_FALSE(PanelBoosts::self()->buyBoost(PanelBoosts::doubleIncomeCell));
    // The pending reward is known by this index. If a refused purchase overwrote it, the advert's
    // end would no longer pay the doubled gather.
    EXPECT_EQ(Brain::boost().lastIndex(), Components::boost::doubleIdleIndex);
    runAdvert(true);
    EXPECT_DOUBLE_EQ(wealth().bank, afterFirstShare + 4000.0) << "the second share is paid";
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
}

TEST_F(PanelBoostsTest, TheBankTopUpPausedByTheNoticeGoesOnWhenItIsDismissed) {
    Brain::world().setGold(50);
    const double bank = Brain::world().bank();
    ASSERT_TRUE(pressBoostCell(1));
    frames(1);
    ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::BoostsCollect);
    EXPECT_TRUE(Brain::world().stopUpdate);
    seconds(1.0);
    // The bank does not jump to its new amount but climbs over the following frames, and
    // stopUpdate holds that climb while the notice is up.
    EXPECT_LT(Brain::world().bank(), bank + 864000.0) << "the top-up waits while the notice shows";
    ASSERT_TRUE(pressPath(std::string(noticePath) + "/ButtonOkay"));
    EXPECT_FALSE(Brain::world().stopUpdate);
    seconds(1.0);
    // The full 864000 must arrive after the pause: nothing is lost by having waited, and nothing
    // is paid twice.
    EXPECT_DOUBLE_EQ(Brain::world().bank(), bank + 864000.0);
}

} // namespace
