/*
 * Compares the exact sequence of events from the simulated advert network with the one expected. A
 * test makes a network through network(), which attaches the recorder, then calls it and lets game
 * time pass with play(). The network puts its events on the main-thread queue, so nothing is
 * recorded until play() drains it. Most tests start from settings without chance and change the
 * single rate they are about.
 */
#include "platform/DelayedCallQueue.h"
#include "platform/loop/MainThreadQueue.h"
#include "platform/services/SimulatedAdvertising.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records every event the network delivers, in order.
struct Recorder {
    // Entries read "event:unit". Names for rewarded adverts carry no prefix, those for
    // interstitials do.
    std::vector<std::string> seen;

    // The handlers keep a pointer to this recorder, which therefore must stay in place and outlive
    // the network.
    void listen(AdvertisingEvents& e) {
        // Builds a handler for an event that carries just the unit. The name is kept as a pointer,
        // which is fine for the string literals passed here but not for a temporary string.
        const auto unit = [this](const char* name) {
            return [this, name](const std::string& u) { seen.push_back(std::string(name) + ":" + u); };
        };
        // The same for failures, whose error code is dropped: the tests check that a load or
        // display failed, not why.
        const auto unitError = [this](const char* name) {
            return [this, name](const std::string& u, int) { seen.push_back(std::string(name) + ":" + u); };
        };
        // The verdict is recorded as its enumeration number, such as "initialised:2" for
        // DoesNotApply.
        e.sdkInitialised = [this](ConsentApplicability c) { seen.push_back("initialised:" + std::to_string(static_cast<int>(c))); };
        e.bannerLoaded = unit("bannerLoaded");
        e.interstitialLoaded = unit("interstitialLoaded");
        e.interstitialLoadFailed = unitError("interstitialLoadFailed");
        e.interstitialDisplayFailed = unitError("interstitialDisplayFailed");
        e.interstitialDisplayed = unit("interstitialDisplayed");
        e.interstitialClicked = unit("interstitialClicked");
        e.interstitialHidden = unit("interstitialHidden");
        e.rewardedLoaded = unit("loaded");
        e.rewardedLoadFailed = unitError("loadFailed");
        e.rewardedDisplayFailed = unitError("displayFailed");
        e.rewardedDisplayed = unit("displayed");
        e.rewardedClicked = unit("clicked");
        e.rewardedReceivedReward = [this](const std::string& u, const std::string&, int) { seen.push_back("reward:" + u); };
        e.rewardedHidden = unit("hidden");
    }
};

struct Advertising : testing::Test {
    DelayedCallQueue timers;
    MainThreadQueue mainThread;
    Recorder recorder;

    // A fixed default seed makes the random draws the same in each run. The recorder listens
    // before the caller can start anything, so no event is missed. It is shared by the networks of
    // a test, which is why tests clear it before using a second one.
    std::unique_ptr<SimulatedAdvertising> network(AdvertisingSettings settings, std::uint64_t seed = 7) {
        auto sdk = std::make_unique<SimulatedAdvertising>(settings, timers, mainThread, seed);
        recorder.listen(sdk->events());
        return sdk;
    }
    // Game time passes in frames; events arrive between them.
    void play(double seconds) {
        // The sum of steps decides the number of frames. play(3.05) runs 31 of them, and the extra
        // half step keeps rounding from mattering. play(0.1) runs one, but play(1.0) runs 11,
        // since ten additions of 0.1 stay just under 1.0.
        for (double t = 0.0; t < seconds; t += 0.1) {
            timers.advance(0.1);
            mainThread.drain();
        }
    }
    // A network whose rewarded advert for unit has loaded and has just been asked to show.
    std::unique_ptr<SimulatedAdvertising> showingRewarded(AdvertisingSettings settings, const std::string& unit) {
        // The events of the show are still queued on return, so the caller has to play at least
        // one frame to see "displayed".
        auto sdk = network(settings);
        sdk->loadRewarded(unit);
        play(3.05);
        sdk->showRewarded(unit);
        return sdk;
    }
    // Each rate is set to 0 or 1, so that what happens no longer depends on the seed.
    static AdvertisingSettings certain() {
        AdvertisingSettings s;
        s.fillRate = 1.0;
        s.displayFailureRate = 0.0;
        s.earlyCloseRate = 0.0;
        s.clickRate = 0.0;
        return s;
    }
};

} // namespace

TEST_F(Advertising, ARewardedAdvertLoadsDisplaysRewardsAndClosesInOrder) {
    auto sdk = network(certain());
    sdk->initialise();
    sdk->loadRewarded("r1");
    EXPECT_FALSE(sdk->isRewardedReady("r1"));
    play(3.05);
    EXPECT_TRUE(sdk->isRewardedReady("r1"));
    sdk->showRewarded("r1");
    // Showing uses the advert up at once, before its display event is delivered.
    EXPECT_FALSE(sdk->isRewardedReady("r1"));
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"initialised:1", "loaded:r1"})); // events wait for the queue
    play(0.1);
    ASSERT_TRUE(sdk->showing().has_value());
    // Nobody closes the advert here: the simulated viewer stays to the end and closes it, after
    // the reward.
    play(5.0);
    EXPECT_EQ(recorder.seen,
              (std::vector<std::string>{"initialised:1", "loaded:r1", "displayed:r1", "reward:r1", "hidden:r1"}));
    EXPECT_FALSE(sdk->showing().has_value());
}

TEST_F(Advertising, AnAdvertClosedEarlyReportsNoReward) {
    auto sdk = showingRewarded(certain(), "r1");
    play(1.0);
    sdk->clickAdvert();
    sdk->closeAdvert();
    // Long enough for the whole advert to have run, so a reward or second closing from a timer
    // left behind would be recorded.
    play(10.0);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"loaded:r1", "displayed:r1", "clicked:r1", "hidden:r1"}));

    // The simulated viewer also leaves early when the settings say so.
    AdvertisingSettings leaving = certain();
    // A rate of 1 makes the viewer leave early with certainty, here without a click.
    leaving.earlyCloseRate = 1.0;
    recorder.seen.clear();
    auto impatient = showingRewarded(leaving, "r2");
    play(10.0);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"loaded:r2", "displayed:r2", "hidden:r2"}));
}

TEST_F(Advertising, LoadsFailWithoutFillAndShowsFailWhenNothingIsReady) {
    AdvertisingSettings empty = certain();
    empty.fillRate = 0.0;
    auto sdk = network(empty);
    sdk->loadInterstitial("i1");
    sdk->loadInterstitial("i1"); // a second load while one is under way is ignored
    play(3.05);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"interstitialLoadFailed:i1"}));
    // With nothing loaded the show still answers, with a failure event on the next frame.
    sdk->showInterstitial("i1");
    play(0.1);
    EXPECT_EQ(recorder.seen.back(), "interstitialDisplayFailed:i1");
    sdk->loadInterstitial("i1"); // after a failure the unit loads again
    play(3.05);
    EXPECT_EQ(recorder.seen.back(), "interstitialLoadFailed:i1");

    AdvertisingSettings broken = certain();
    // Here the load succeeds and the display fails. The advert is spent all the same, so the unit
    // is not ready afterwards.
    broken.displayFailureRate = 1.0;
    recorder.seen.clear();
    auto failing = showingRewarded(broken, "r1");
    play(0.1);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"loaded:r1", "displayFailed:r1"}));
    EXPECT_FALSE(failing->isRewardedReady("r1"));
}

TEST_F(Advertising, AShowWhileAnotherAdvertIsUpFailsAndKeepsItsAdvert) {
    auto sdk = showingRewarded(certain(), "r1");
    sdk->loadInterstitial("i1");
    // The interstitial has to load while the rewarded advert is still up, so this wait must stay
    // shorter than the advert.
    play(3.05);
    sdk->showInterstitial("i1");
    play(0.1);
    EXPECT_EQ(recorder.seen.back(), "interstitialDisplayFailed:i1");
    // A show refused because the screen is taken costs nothing, unlike a failed display, and the
    // advert can be shown later.
    EXPECT_TRUE(sdk->isInterstitialReady("i1"));
}

TEST_F(Advertising, TheFillRateDecidesTheShareOfLoadsThatBringAnAdvertReproducibly) {
    // Plays 200 loads with one seed and returns a letter for each, 'y' for filled and 'n' for not,
    // so that two runs can be compared as strings.
    const auto fills = [this](std::uint64_t seed) {
        AdvertisingSettings s = certain();
        s.fillRate = 0.7;
        recorder.seen.clear();
        auto sdk = network(s, seed);
        std::string outcomes;
        for (int i = 0; i < 200; ++i) {
            sdk->loadInterstitial("i");
            play(3.05);
            // The load's result is the newest event, because an advert shown in the round before
            // has been played to its end.
            outcomes += recorder.seen.back() == "interstitialLoaded:i" ? 'y' : 'n';
            if (sdk->isInterstitialReady("i")) {
                // Showing uses the advert up, so that each round begins with nothing ready.
                sdk->showInterstitial("i");
                play(5.1);
            }
        }
        return outcomes;
    };
    const std::string first = fills(11);
    EXPECT_EQ(first, fills(11));
    const auto filled = std::count(first.begin(), first.end(), 'y');
    // 200 loads at 0.7 give 140 on average, with a standard deviation of about 6.5. The limits lie
    // 20 to either side, about three deviations.
    EXPECT_GT(filled, 120);
    EXPECT_LT(filled, 160);
}

TEST_F(Advertising, BannersReloadOnTheirPeriodAndTheCrossPromotionViewNeedsItsModule) {
    auto sdk = network(certain());
    sdk->createBanner("b1", BannerPosition::TopCenter);
    // The first load and two reloads, 30 s apart, make the three expected events.
    play(3.05 + 30.0 * 2);
    EXPECT_EQ(std::count(recorder.seen.begin(), recorder.seen.end(), "bannerLoaded:b1"), 3);
    EXPECT_FALSE(sdk->isBannerVisible());
    sdk->showBanner("b1");
    EXPECT_TRUE(sdk->isBannerVisible());

    // Before its module is initialised, a request for the view is ignored and not remembered.
    sdk->showCrossPromotion({10, 55, 80, 70}, 0.0f);
    EXPECT_FALSE(sdk->crossPromotionView().has_value());
    sdk->initialiseCrossPromotion();
    sdk->showCrossPromotion({10, 55, 80, 70}, 0.0f);
    ASSERT_TRUE(sdk->crossPromotionView().has_value());
    EXPECT_EQ(sdk->crossPromotionView()->top, 55.0f);
    sdk->hideCrossPromotion();
    EXPECT_FALSE(sdk->crossPromotionView().has_value());
}

TEST_F(Advertising, ConsentVerdictAndUserConsentFollowTheSettings) {
    AdvertisingSettings s = certain();
    s.consentApplicability = ConsentApplicability::DoesNotApply;
    auto sdk = network(s);
    sdk->initialise();
    sdk->initialise();
    play(1.05);
    // Two calls to initialise give one event.
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"initialised:2"}));
    EXPECT_TRUE(sdk->isInitialised());
    sdk->setHasUserConsent(true);
    EXPECT_TRUE(sdk->hasUserConsent());
}

TEST_F(Advertising, NoEventArrivesAfterTheNetworkIsGone) {
    auto sdk = showingRewarded(certain(), "r1");
    // The network goes while its show is still queued and its timers pending. Queue and timers
    // live on in the fixture, so the frames below would run whatever it left there.
    sdk.reset();
    recorder.seen.clear();
    play(10.0);
    EXPECT_TRUE(recorder.seen.empty());
}
