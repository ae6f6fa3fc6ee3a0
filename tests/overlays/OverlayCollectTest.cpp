/*
 * Opens the collect overlay in a headless game, presses its plain gather button and compares
 * labels and economy before and after. One test reaches it from the top bar with 500 in cash; the
 * other sets idle income by hand and shows the overlay directly. Both read the bank before
 * gathering and let a second pass before checking it.
 */
#include "persistence/SaveData.h"
#include "support/HeadlessGame.h"

#include "overlays/OverlayCollect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "ui/Panel.h"

namespace {

constexpr const char* overlayPath = "Panel/OverlayCollectCanvas/OverlayCollect";

class OverlayCollectTest : public HeadlessGame {
protected:
    std::string text(const char* child) {
        return scene->find(std::string(overlayPath) + "/" + child)->getComponent<Label>()->text();
    }
};

TEST_F(OverlayCollectTest, TheCashIsGatheredThroughTheOverlayOnce) {
    SaveData::gameState().cash = 500.0;
    const double bank = Brain::world().bank();
    const double gathers = SaveData::gameState().gathers;
    ASSERT_TRUE(press("TopBar/Image/Button"));
    frames(1);
    ASSERT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::Collect);
    EXPECT_EQ(text("TextTitle"), OverlayCollect::cashTitle);
    EXPECT_EQ(text("TextCash"), Brain::world().getCashDisplay());
    EXPECT_EQ(text("TextAway"), "") << "the cash was not earned away";
    EXPECT_TRUE(Brain::world().stopUpdate) << "the bank's top-up waits while the overlay shows";
    EXPECT_EQ(text("ButtonGather2x/TextButtonGather2x"), "Loading...");
    EXPECT_FALSE(scene->find(std::string(overlayPath) + "/ButtonGather2x")->getComponent<Button>()->interactable());

    ASSERT_TRUE(press(std::string(overlayPath) + "/ButtonGather"));
    EXPECT_EQ(Panel::self()->shownOverlay(), Panel::Overlay::num);
    EXPECT_FALSE(Brain::world().stopUpdate);
    // The overlay is already closed here, so the second gather is called directly instead of
    // through the button. It must add nothing: the bank ends 500 up, not 1000, and the gather
    // count rises by one.
    OverlayCollect::self()->gatherPressed();
    seconds(1.0);
    EXPECT_DOUBLE_EQ(Brain::world().bank(), bank + 500.0) << "gathering twice pays once";
    EXPECT_DOUBLE_EQ(Brain::world().cash(), 0.0);
    EXPECT_DOUBLE_EQ(SaveData::gameState().gathers, gathers + 1.0);
}

TEST_F(OverlayCollectTest, IdleIncomeWaitingIsOfferedAndBankedInsteadOfTheCash) {
    SaveData::gameState().cash = 40.0;
    Brain::world().idleIncome = 9000.0;
    Brain::world().idleIncomeToCollect = true;
    // 11520 seconds, which the away label must split into 3 h 12 min.
    Brain::world().idleSecondsAway = 3 * 3600 + 12 * 60;
    Panel::self()->showOverlay(Panel::Overlay::Collect);
    frames(2);
    EXPECT_EQ(text("TextTitle"), OverlayCollect::idleTitle);
    EXPECT_EQ(text("TextAway"), "Away 3 h 12 min");
    EXPECT_EQ(text("TextCash"), Brain::world().getIdleIncomeToCollectDisplay());
    const double bank = Brain::world().bank();
    ASSERT_TRUE(press(std::string(overlayPath) + "/ButtonGather"));
    seconds(1.0);
    EXPECT_FALSE(Brain::world().canGetIdleIncomeToCollect());
    // The bound sits 1000 under the 9000 offered, so it shows that the idle income was banked
    // without fixing the exact sum; the 40 in cash alone could not reach it.
    EXPECT_GT(Brain::world().bank(), bank + 8000.0);
}

} // namespace
