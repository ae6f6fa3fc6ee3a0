/*
 * Checks when a return to the game offers idle income through the Collect overlay and when it is
 * passed over because an advert took the player away. The tests act out focus changes, clock jumps
 * and advertising events in order. Whatever showing an advert marks must be used up or cleared by
 * the advert's outcome, or it would swallow the next real return.
 */
#include "model/Brain.h"
#include "scene/GameScene.h"
#include "services/AdManager.h"
#include "support/FakeAdvertising.h"
#include "support/HeadlessGame.h"
#include "support/TestSceneUi.h"

#include <algorithm>
#include <string>

namespace {

// The game with a fake advertising network whose adverts are ready, and a panel that counts
// the Collect overlays it is asked for.
class AdvertReturnTest : public HeadlessGame {
protected:
    // The members below are built before SetUp runs, so the fake network exists when the services
    // are put together.
    void configure(GameSession::Services& services) override { services.advertising = advertising; }
    void SetUp() override {
        HeadlessGame::SetUp();
        // The panel installs its own answers when it starts in the first frame; this one replaces them.
        SceneUi::install(ui);
        advertising->events().sdkInitialised(ConsentApplicability::DoesNotApply);
        advertising->rewardedReady = true;
        // Without income an absence would have nothing to offer.
        Brain::world().setIncomePerSecond(10.0);
        frames(5);
        // Drops any overlay asked for during the opening frames.
        ui->collectOverlays = 0;
    }
    // The player leaves the game for seconds and comes back.
    void leaveAndReturn(double away) {
        loop->notifyFocus(false);
        frames(1);
        clock->advance(away);
        loop->notifyFocus(true);
        frames(3);
    }
    // A rewarded advert runs its course on the device: focus lost, shown, watched, closed, focus back.
    void watchAdvert() {
        // The advert is asked for before focus goes and closed before focus returns, so the return
        // can still be put down to it.
        AdManager::showVideo();
        const std::string& unit = AdManager::AdUnitIds::reward();
        loop->notifyFocus(false);
        advertising->events().rewardedDisplayed(unit);
        frames(1);
        clock->advance(30.0);
        advertising->events().rewardedReceivedReward(unit, "reward", 1);
        advertising->events().rewardedHidden(unit);
        loop->notifyFocus(true);
        frames(3);
    }
    // Counts log lines equal to this text, double space included; the total runs over the whole
    // test and is not reset between cases.
    long returnsSkipped() const { return std::count(log.lines.begin(), log.lines.end(), "startup:  return 1"); }

    std::shared_ptr<FakeAdvertising> advertising = std::make_shared<FakeAdvertising>();
    std::shared_ptr<TestSceneUi> ui = std::make_shared<TestSceneUi>();
};

} // namespace

TEST_F(AdvertReturnTest, AReturnFromAnAdvertOffersNoIdleIncomeButTheNextRealReturnDoes) {
    watchAdvert();
    EXPECT_EQ(ui->collectOverlays, 0);
    EXPECT_EQ(returnsSkipped(), 1);
    EXPECT_FALSE(GameScene::AppWasPausedByVideo());
    leaveAndReturn(3600.0);
    EXPECT_EQ(ui->collectOverlays, 1);
    EXPECT_GT(Brain::world().idleIncome, 0.0);
}

TEST_F(AdvertReturnTest, AnAdvertThatFailedToShowDoesNotSwallowTheNextReturnsIdleIncome) {
    struct Case {
        const char* name;
        void (*fail)(FakeAdvertising&);
    };
    const Case cases[] = {
        {"rewarded",
         [](FakeAdvertising& ads) {
             AdManager::showVideo();
             ads.events().rewardedDisplayFailed(AdManager::AdUnitIds::reward(), -23);
         }},
        {"interstitial",
         [](FakeAdvertising& ads) {
             ads.interstitialReady = true;
             AdManager::showInterstitial();
             ads.events().interstitialDisplayFailed(AdManager::AdUnitIds::interstitial(), -23);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one game, so the count starts afresh here.
        ui->collectOverlays = 0;
        c.fail(*advertising);
        frames(2);
        leaveAndReturn(3600.0);
        EXPECT_EQ(ui->collectOverlays, 1);
        EXPECT_EQ(returnsSkipped(), 0);
    }
}

TEST_F(AdvertReturnTest, AnAdvertThatNeverTookTheGameIntoTheBackgroundDoesNotSwallowTheNextReturn) {
    AdManager::showVideo();
    const std::string& unit = AdManager::AdUnitIds::reward();
    advertising->events().rewardedDisplayed(unit);
    frames(2);
    // Focus was never lost, so the mark has to be cleared without a return to use it up.
    advertising->events().rewardedHidden(unit);
    EXPECT_FALSE(GameScene::AppWasPausedByVideo());
    leaveAndReturn(3600.0);
    EXPECT_EQ(ui->collectOverlays, 1);
}

TEST_F(AdvertReturnTest, ACrossPromotionViewNobodyTappedDoesNotSwallowTheNextReturn) {
    AdManager::showCrossPromotion(10.0f, 40.0f, 80.0f, 20.0f);
    AdManager::hideCrossPromotion();
    leaveAndReturn(3600.0);
    EXPECT_EQ(ui->collectOverlays, 1);
}

TEST_F(AdvertReturnTest, LeavingTheGameWithTheCrossPromotionViewUpButUntappedIsAReturnToTheGame) {
    AdManager::showCrossPromotion(10.0f, 40.0f, 80.0f, 20.0f);
    // Showing the view does not mark the game as paused by an advert; in the next test the tap
    // makes the difference.
    EXPECT_FALSE(GameScene::AppWasPausedByVideo());
    leaveAndReturn(3600.0);
    EXPECT_EQ(ui->collectOverlays, 1);
    EXPECT_EQ(returnsSkipped(), 0);
    EXPECT_GT(Brain::world().idleIncome, 0.0);
}

TEST_F(AdvertReturnTest, ATapOnTheCrossPromotionViewIsNotAReturnToTheGame) {
    AdManager::showCrossPromotion(10.0f, 40.0f, 80.0f, 20.0f);
    advertising->events().crossPromotionClicked();
    leaveAndReturn(600.0);
    AdManager::hideCrossPromotion();
    EXPECT_EQ(ui->collectOverlays, 0);
    // The tap took the player out, so ten minutes away bring no overlay and the return is logged
    // as skipped.
    EXPECT_EQ(returnsSkipped(), 1);
}
