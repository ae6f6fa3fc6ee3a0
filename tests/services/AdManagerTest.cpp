/*
 * Tests the bridge between the game and the advertising network by raising the network's events by
 * hand and checking the calls, analytics, log lines and model changes that follow. The manager is
 * started in SetUp() but loads no adverts until the network reports itself ready along with a
 * consent verdict. From then on, events for loading, showing, rewarding and closing drive it. Its
 * static functions work through the one live manager, and some flags outlive it, so tests that
 * loop over cases rebuild the manager and clear the flags between them.
 */
#include "services/AdManager.h"
#include "game/Game.h"
#include "model/Brain.h"
#include "model/PreferenceKeys.h"
#include "persistence/SaveData.h"
#include "platform/Platform.h"
#include "scene/GameScene.h"
#include "services/AdvertisingState.h"
#include "services/Deployment.h"
#include "support/ModelTest.h"
#include "support/TestSceneUi.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

// The advertising bridge started against the fake network, with a recording panel.
class AdManagerTest : public ModelTest {
protected:
    // The panel is installed before the manager starts, so that anything the manager tells the
    // interface during start-up reaches the recording panel.
    void SetUp() override {
        ModelTest::SetUp();
        SceneUi::install(ui);
        ads = std::make_unique<AdManager>(saveData, game);
        ads->startup();
    }
    void TearDown() override {
        // The manager is destroyed before the base fixture is taken down. Tests that have already
        // reset it are unaffected, since resetting an empty pointer does nothing.
        ads.reset();
        ModelTest::TearDown();
    }
    AdvertisingEvents& events() { return advertising->events(); }
    // The network reports that it is ready, consent rules not applying: adverts start loading.
    void initialiseWithoutConsentRules() { events().sdkInitialised(ConsentApplicability::DoesNotApply); }
    std::filesystem::path saveFile() const { return data.path() / "pelletworks.dat"; }
    // The consents told to the network so far, in order.
    std::vector<std::string> consentCalls() const {
        std::vector<std::string> told;
        // Searching backwards from position 0 can match only at the very start, so this keeps the
        // calls that begin with the prefix, in the order they were made.
        std::copy_if(advertising->calls.begin(), advertising->calls.end(), std::back_inserter(told),
                     [](const std::string& call) { return call.rfind("consent:", 0) == 0; });
        return told;
    }

    std::shared_ptr<TestSceneUi> ui = std::make_shared<TestSceneUi>();
    SaveData saveData;
    // Answers the bridge as the whole game does; it needs no factory for that.
    Game game;
    // Declared after the save data and the game it is constructed with, so it is destroyed before
    // them.
    std::unique_ptr<AdManager> ads;
};

} // namespace

TEST_F(AdManagerTest, StartupStartsBothNetworksWithTheDeploymentsKeysAndApplicationId) {
    EXPECT_EQ(advertising->sdkKey, Deployment::advertisingKey());
    EXPECT_EQ(advertising->count("initialise"), 1);
    EXPECT_EQ(analytics->developerKey, Deployment::analyticsKey());
    EXPECT_EQ(analytics->applicationId, Deployment::applicationId());
    EXPECT_EQ(analytics->callbackReceiver, AdManager::analyticsReceiver);
    EXPECT_TRUE(AdManager::adManagerInitialised());
    EXPECT_EQ(AdManager::self(), ads.get());
    EXPECT_EQ(advertising->count("loadRewarded"), 0) << "no advert before the network is ready";
    // The keys are handed to the networks but must never turn up in the log, so each captured line
    // is searched for both.
    for (const std::string& line : log.lines) {
        EXPECT_EQ(line.find(Deployment::advertisingKey()), std::string::npos) << line;
        EXPECT_EQ(line.find(Deployment::analyticsKey()), std::string::npos) << line;
    }
}

TEST_F(AdManagerTest, TheConsentVerdictDecidesWhetherAdvertsStartAtOnce) {
    // One row per combination of verdict and earlier choice. Having chosen before lets adverts
    // start when the rules apply or are undetermined; when the rules do not apply, no choice is
    // needed. The consent button follows the verdict alone and shows only where the rules apply.
    struct Case {
        const char* name;
        ConsentApplicability verdict;
        bool chosenBefore;
        bool advertsStart;
        bool showConsents;
        bool consentsButton;
        // What the network hears: the stored keys are absent and read as allowed, but a player
        // who has not chosen has given nothing.
        const char* consentTold;
    };
    const Case cases[] = {
        {"rules do not apply", ConsentApplicability::DoesNotApply, false, true, false, false, "consent:1"},
        {"rules apply, never chosen", ConsentApplicability::Applies, false, false, true, true, "consent:0"},
        {"rules apply, chosen before", ConsentApplicability::Applies, true, true, false, true, "consent:1"},
        {"undetermined, never chosen", ConsentApplicability::Undetermined, false, false, false, false,
         "consent:0"},
        {"undetermined, chosen before", ConsentApplicability::Undetermined, true, true, false, false,
         "consent:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old manager has to go first. Assigning over it would construct the new one while the
        // old was still alive, and AdManager::self() can name only one.
        ads.reset();
        // These flags are not part of the manager and would carry over from the case before, as
        // would the recorded calls cleared below.
        AdvertisingState::current().flags = {};
        preferences->setInt(PreferenceKeys::hasShownConsent, c.chosenBefore ? 1 : 0);
        advertising->calls.clear();
        ads = std::make_unique<AdManager>(saveData, game);
        ads->startup();
        events().sdkInitialised(c.verdict);
        EXPECT_TRUE(ads->AdSdkInitialised);
        EXPECT_EQ(advertising->count("loadRewarded"), c.advertsStart ? 1 : 0);
        EXPECT_EQ(advertising->count("loadInterstitial"), c.advertsStart ? 1 : 0);
        EXPECT_EQ(advertising->count("createBanner"), c.advertsStart ? 1 : 0);
        EXPECT_EQ(ads->AdSdkShouldShowConsents, c.showConsents);
        EXPECT_EQ(AdManager::ShowConsentsButton(), c.consentsButton);
        EXPECT_TRUE(AdManager::adManagerCrossPromoInitialised());
        const std::vector<std::string> told = consentCalls();
        // The expected list is as long as the real one and repeats one answer, so this requires
        // all consents to agree, whatever their number. An empty list would match too, which is
        // why the next line rules it out.
        EXPECT_EQ(told, std::vector<std::string>(told.size(), c.consentTold));
        EXPECT_FALSE(told.empty());
    }
}

TEST_F(AdManagerTest, NoAdsPurchasedKeepsBannerAndInterstitialAwayButNotRewardedVideos) {
    // Set before the network reports, because the banner would otherwise be created at that
    // moment.
    Brain::world().setNoAdsPurchased(true);
    initialiseWithoutConsentRules();
    EXPECT_EQ(advertising->count("createBanner"), 0);
    EXPECT_EQ(advertising->count("loadInterstitial"), 1);
    // Even a report that a banner has loaded must not put one on the screen once adverts have been
    // bought off.
    events().bannerLoaded(AdManager::AdUnitIds::banner());
    EXPECT_EQ(advertising->count("showBanner"), 0);
    // With the advert marked ready, the purchase is the one thing left to hold it back. The
    // interstitial is still loaded, but not shown.
    advertising->interstitialReady = true;
    AdManager::showInterstitial();
    EXPECT_EQ(advertising->count("showInterstitial"), 0);
    advertising->rewardedReady = true;
    AdManager::showVideo();
    EXPECT_EQ(advertising->count("showRewarded"), 1);
}

TEST_F(AdManagerTest, TheBannerMovesTheTopBarDownWhenItShows) {
    // Being ready creates the banner without showing it. It appears, and the top bar moves, when
    // the banner reports that it has loaded.
    initialiseWithoutConsentRules();
    EXPECT_FALSE(AdManager::bannerShowing());
    events().bannerLoaded(AdManager::AdUnitIds::banner());
    EXPECT_EQ(advertising->count("showBanner"), 1);
    EXPECT_TRUE(AdManager::bannerShowing());
    EXPECT_EQ(ui->topBarYConstraint, AdManager::bannerYConstraint);
}

TEST_F(AdManagerTest, EveryFullScreenAdvertIsPrecededByASave) {
    initialiseWithoutConsentRules();
    advertising->interstitialReady = true;
    advertising->rewardedReady = true;
    // Pairs the name of the network call with the function that should lead to it, so the same
    // checks run for both kinds of advert.
    const std::vector<std::pair<const char*, std::function<void()>>> shows = {
        {"showInterstitial", [] { AdManager::showInterstitial(); }},
        {"showRewarded", [] { AdManager::showVideo(); }}};
    for (const auto& [call, show] : shows) {
        SCOPED_TRACE(call);
        // The file is removed so that the one found after the advert call must have been written
        // by it, and not by the previous round.
        std::filesystem::remove(saveFile());
        Brain::world().setBank(12345.0);
        show();
        saveData.waitUntilWritten();
        ASSERT_TRUE(std::filesystem::exists(saveFile()));
        EXPECT_EQ(advertising->count(call), 1);
        EXPECT_TRUE(GameScene::AppWasPausedByVideo());
        GameState fresh;
        // Overwriting the state with a fresh one means the 12345 checked below can come only from
        // the file just loaded.
        SaveData::gameState() = fresh;
        saveData.Load();
        EXPECT_EQ(Brain::world().bank(), 12345.0)
            << "the save holds the game as it was when the advert went up";
        // Cleared so that the second advert has to set the flag itself.
        GameScene::setAppWasPausedByVideo(false);
    }
}

TEST_F(AdManagerTest, RewardedAdvertEventSequences) {
    struct Case {
        const char* name;
        std::vector<std::string> sequence;
        // Payment needs both the reward event and the closing of the advert. A reward without a
        // close is reported to analytics as viewed but pays nothing yet, and a close without a
        // reward pays nothing.
        int rewardsPaid;
        std::vector<std::string> analyticsEvents;
        // Whether AppWasPausedByVideo is still set once the sequence ends. Closing an advert
        // leaves it set; a failure to display clears it, since the player never left the game.
        bool returnStillForgotten;
    };
    // Each case starts with a rewarded advert requested and shown (AppWasPausedByVideo set).
    const Case cases[] = {
        {"watched to the end", {"displayed", "reward", "hidden"}, 1, {"video_viewed"}, true},
        {"closed before its reward", {"displayed", "hidden"}, 0, {}, true},
        {"reward without being closed", {"displayed", "reward"}, 0, {"video_viewed"}, true},
        {"two adverts, the second closed early",
         {"displayed", "reward", "hidden", "displayed", "hidden"},
         1,
         {"video_viewed"},
         true},
        {"failed to display", {"displayFailed"}, 0, {}, false},
        {"clicked and watched",
         {"displayed", "clicked", "reward", "hidden"},
         1,
         {"video_clicked", "video_viewed"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads.reset();
        AdvertisingState::current().flags = {};
        advertising->calls.clear();
        analytics->events.clear();
        ads = std::make_unique<AdManager>(saveData, game);
        ads->startup();
        initialiseWithoutConsentRules();
        advertising->rewardedReady = true;
        Brain::luckyball().luckyBallType = Components::luckyball::type::gold;
        // Showing a video does not say what it pays for; the reward has to be left waiting
        // beforehand. In the case with two adverts it is asked for once and the first advert takes
        // it.
        Brain::rewardedAdverts().askFor(Reward::LuckyPrize{Components::luckyball::type::gold});
        // Gold adds up from case to case, so the payment is measured as a difference.
        const double goldBefore = Brain::world().gold();
        AdManager::showVideo();
        ASSERT_TRUE(GameScene::AppWasPausedByVideo());
        // Drops whatever was reported while the advert was being loaded and shown, leaving just
        // the events of the sequence.
        analytics->events.clear();
        const std::string& unit = AdManager::AdUnitIds::reward();
        for (const std::string& step : c.sequence) {
            if (step == "displayed") {
                events().rewardedDisplayed(unit);
                EXPECT_TRUE(Brain::world().stopUpdateAds);
            } else if (step == "reward") {
                events().rewardedReceivedReward(unit, "reward", 1);
            } else if (step == "hidden") {
                events().rewardedHidden(unit);
                EXPECT_FALSE(Brain::world().stopUpdateAds);
                // The mark is cleared at the close, so an advert closed early cannot be paid on
                // the strength of the one before it.
                EXPECT_FALSE(ads->shouldGetReward);
            } else if (step == "clicked") {
                events().rewardedClicked(unit);
            } else if (step == "displayFailed") {
                events().rewardedDisplayFailed(unit, -23);
            }
        }
        const int hidden = static_cast<int>(std::count(c.sequence.begin(), c.sequence.end(), "hidden"));
        const int failed =
            static_cast<int>(std::count(c.sequence.begin(), c.sequence.end(), "displayFailed"));
        // The first load comes from the network being ready. The case with two adverts closes
        // twice and so expects 1 + 2 + 0 = 3; the failed display expects 1 + 0 + 1 = 2.
        EXPECT_EQ(advertising->count("loadRewarded"), 1 + hidden + failed)
            << "every close and failure loads the next";
        EXPECT_EQ(Brain::world().gold() - goldBefore, c.rewardsPaid * Components::luckyball::goldReward);
        EXPECT_EQ(analytics->names(), c.analyticsEvents);
        EXPECT_EQ(GameScene::AppWasPausedByVideo(), c.returnStillForgotten);
        GameScene::setAppWasPausedByVideo(false);
        // The case that is never closed leaves the bank's updates stopped, so both flags are put
        // back by hand before the next case.
        Brain::world().stopUpdateAds = false;
    }
}

TEST_F(AdManagerTest, DismissedLinesTellWhetherTheRewardCame) {
    initialiseWithoutConsentRules();
    const std::string& unit = AdManager::AdUnitIds::reward();
    // Two adverts in a row, the first closed without a reward and the second with one, so that
    // both forms of the dismissal line are logged.
    events().rewardedDisplayed(unit);
    events().rewardedHidden(unit);
    events().rewardedDisplayed(unit);
    events().rewardedReceivedReward(unit, "reward", 1);
    events().rewardedHidden(unit);
    EXPECT_TRUE(logged("AdManager: OnRewardedAdDismissedEvent shouldGetReward:False"));
    EXPECT_TRUE(logged("AdManager: OnRewardedAdDismissedEvent shouldGetReward:True"));
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "AdManager: RewardedAdFailedToDisplayEvent"), 0);
    events().rewardedDisplayFailed(unit, -23);
    // A single failure to display writes this line twice.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "AdManager: RewardedAdFailedToDisplayEvent"), 2);
}

TEST_F(AdManagerTest, FailedLoadsAreRetriedFiveSecondsLaterAndReported) {
    initialiseWithoutConsentRules();
    // Each row holds the event that reports the failure, the load call that should be repeated,
    // and the analytics event that should be sent.
    struct Case {
        const char* name;
        std::function<void()> fail;
        const char* load;
        const char* event;
    };
    const Case cases[] = {
        {"interstitial", [&] { events().interstitialLoadFailed(AdManager::AdUnitIds::interstitial(), 204); },
         "loadInterstitial", "interstitial_failed_to_cache"},
        {"rewarded", [&] { events().rewardedLoadFailed(AdManager::AdUnitIds::reward(), 204); },
         "loadRewarded", "video_failed_to_cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = advertising->count(c.load);
        analytics->events.clear();
        c.fail();
        EXPECT_EQ(analytics->names(), std::vector<std::string>{c.event});
        // Stops a tenth of a second short of the retry and then goes a tenth past it, so the
        // repeat is pinned to that window. Counts are relative to the load made when the network
        // became ready.
        runTicks(AdManager::retrySeconds - 0.1);
        EXPECT_EQ(advertising->count(c.load), before);
        runTicks(0.2);
        EXPECT_EQ(advertising->count(c.load), before + 1);
    }
}

TEST_F(AdManagerTest, InterstitialEventsReportAndPauseTheBank) {
    initialiseWithoutConsentRules();
    const std::string& unit = AdManager::AdUnitIds::interstitial();
    events().interstitialLoaded(unit);
    events().interstitialDisplayed(unit);
    EXPECT_TRUE(Brain::world().stopUpdateAds);
    events().interstitialClicked(unit);
    events().interstitialHidden(unit);
    EXPECT_FALSE(Brain::world().stopUpdateAds);
    // Closing the advert adds no analytics event: four events were raised, but three are reported.
    EXPECT_EQ(analytics->names(), (std::vector<std::string>{"interstitial_cached", "interstitial_viewed",
                                                            "interstitial_clicked"}));
    EXPECT_EQ(analytics->events.front().parameters.at("adUnitID"), unit);
    // One load when the network became ready and one after the close. The failed display below
    // brings a third.
    EXPECT_EQ(advertising->count("loadInterstitial"), 2);
    // No advert was requested through the manager here, so the flag is set by hand to show that
    // the failure clears it.
    GameScene::setAppWasPausedByVideo(true);
    events().interstitialDisplayFailed(unit, -23);
    EXPECT_FALSE(GameScene::AppWasPausedByVideo()) << "an advert that never showed causes no return";
    EXPECT_EQ(advertising->count("loadInterstitial"), 3);
}

TEST_F(AdManagerTest, ALoadedRewardedAdvertRelabelsTheOverlaysEvenWithoutThem) {
    initialiseWithoutConsentRules();
    EXPECT_FALSE(AdManager::IsRewardedVideoReady());
    advertising->rewardedReady = true;
    // The event drives the log line and the analytics, while readiness is asked of the manager,
    // which says no until the fake has an advert.
    events().rewardedLoaded(AdManager::AdUnitIds::reward());
    EXPECT_TRUE(AdManager::IsRewardedVideoReady());
    EXPECT_TRUE(logged("AdManager: rewardedVideoDidLoadAd"));
    EXPECT_EQ(analytics->names(), std::vector<std::string>{"video_cached"});
}

TEST_F(AdManagerTest, AWatchedAdvertPaysThePendingRewardOnce) {
    // Rows list the reward left waiting and its visible effects: gold, a started income boost and
    // the number of boost notices. An empty reward stands for an advert whose purpose has gone by
    // the time it ends.
    struct Case {
        const char* name;
        std::optional<PendingReward> reward;
        double goldPaid;
        bool doubleIncomeStarted;
        int notices;
    };
    const Case cases[] = {
        {"achievement", Reward::AchievementGold{1}, 30.0, false, 0},
        {"double income boost", Reward::DoubleIncome{}, 0.0, true, 1},
        {"cash drop boost", Reward::CashDrop{0.0}, 0.0, false, 1},
        {"doubled cash gathering", Reward::DoubledCashGather{}, 0.0, false, 0},
        {"doubled idle gathering", Reward::DoubledIdleGather{}, 0.0, false, 0},
        {"lucky ball", Reward::LuckyPrize{Components::luckyball::type::gold},
         Components::luckyball::goldReward, false, 0},
        {"nothing waits any more", std::nullopt, 0.0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is searched as a whole, so lines from the previous case would be found again if
        // they stayed.
        log.lines.clear();
        Brain::world().setGold(0.0);
        // With the end time at zero, a value above zero afterwards shows that this case started
        // the boost.
        Brain::boost().setDoubleIncomeEndTimeStamp(0);
        hooks->boostNotices = 0;
        // The achievement reward pays this amount, which is why its row expects 30 gold. It is set
        // for each case, so the other rows also show that it is not paid by mistake.
        Brain::achievement().lastGoldRewardValueForAd = 30.0;
        Brain::luckyball().luckyBallType = Components::luckyball::type::gold;
        if (c.reward) {
            Brain::rewardedAdverts().askFor(*c.reward);
        }
        // Called directly, without going through the display and close events, so the test covers
        // the payment alone.
        ads->rewardedVideoDidFinish();
        EXPECT_TRUE(logged("AdManager: rewarded video ad did finish"));
        // Compares two truth values: the line must appear when nothing was waiting and must be
        // absent when something was.
        EXPECT_EQ(
            logged("AdManager: the achievement this advert was for is no longer waiting; nothing is paid"),
            !c.reward);
        EXPECT_EQ(Brain::world().gold(), c.goldPaid);
        EXPECT_EQ(Brain::boost().doubleIncomeEndTimeStamp() > 0, c.doubleIncomeStarted);
        EXPECT_EQ(hooks->boostNotices, c.notices);
        EXPECT_FALSE(Brain::rewardedAdverts().pending()) << "taken once";
        EXPECT_FALSE(logged("invalid did finish index"));
        // The first call has already taken the waiting reward, so this one finds none and the gold
        // stays as it was.
        ads->rewardedVideoDidFinish();
        EXPECT_EQ(Brain::world().gold(), c.goldPaid) << "a second finish pays nothing";
    }
}

TEST_F(AdManagerTest, WithoutTheManagerTheStaticCallsDoNothing) {
    ads.reset();
    // A video is ready, so the lack of a manager is what keeps the call from reaching the network.
    // The pause flag must stay clear as well, since no advert went up.
    advertising->rewardedReady = true;
    AdManager::showVideo();
    AdManager::showInterstitial();
    AdManager::initBannerAd();
    EXPECT_EQ(advertising->count("showRewarded"), 0);
    EXPECT_EQ(advertising->count("loadRewarded"), 0);
    EXPECT_FALSE(GameScene::AppWasPausedByVideo());
}
