/*
 * Stands in for the advertising network in tests. Commands from the game end up as words in one
 * list, so a test can check both their order and their number. Nothing happens in response:
 * loading does not make an advert ready and showing one does not use it up, so the test sets the
 * readiness flags and fires the matching events itself.
 */
#pragma once

#include "platform/services/AdvertisingSdk.h"

#include <string>
#include <vector>

// An advertising network driven by the test: it records the game's calls in order ("loadRewarded",
// "showRewarded", ...), reports readiness as told, and delivers the events the test fires.
class FakeAdvertising : public AdvertisingSdk {
public:
    // Kept in its own field and left out of calls, so it does not show up in checks of the call
    // order.
    void setSdkKey(const std::string& key) override { sdkKey = key; }
    void initialise() override { calls.push_back("initialise"); }
    // The choice is part of the recorded word, so count("consent:1") counts the consents given and
    // count("consent") finds nothing.
    void setHasUserConsent(bool consent) override { calls.push_back(consent ? "consent:1" : "consent:0"); }
    void createBanner(const std::string&, BannerPosition) override { calls.push_back("createBanner"); }
    void showBanner(const std::string&) override { calls.push_back("showBanner"); }
    void hideBanner(const std::string&) override { calls.push_back("hideBanner"); }
    void loadInterstitial(const std::string&) override { calls.push_back("loadInterstitial"); }
    // The unit id is ignored: one flag answers for every interstitial unit.
    bool isInterstitialReady(const std::string&) const override { return interstitialReady; }
    void showInterstitial(const std::string&) override { calls.push_back("showInterstitial"); }
    void loadRewarded(const std::string&) override { calls.push_back("loadRewarded"); }
    bool isRewardedReady(const std::string&) const override { return rewardedReady; }
    void showRewarded(const std::string&) override { calls.push_back("showRewarded"); }
    void initialiseCrossPromotion() override { calls.push_back("initialiseCrossPromotion"); }
    void showCrossPromotion(const ScreenPercentRect&, float) override { calls.push_back("showCrossPromotion"); }
    void hideCrossPromotion() override { calls.push_back("hideCrossPromotion"); }

    // Matches whole words only; a call that was not made gives 0.
    int count(const std::string& call) const {
        int n = 0;
        for (const std::string& made : calls) {
            n += made == call ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> calls;
    std::string sdkKey;
    bool interstitialReady = false;
    bool rewardedReady = false;
};
