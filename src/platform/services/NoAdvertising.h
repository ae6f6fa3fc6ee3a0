#pragma once

#include "platform/services/AdvertisingSdk.h"

// The advertising network in use until one is configured: it never finishes initialising,
// so no advert is ever loaded or shown.
class NoAdvertising : public AdvertisingSdk {
public:
    void setSdkKey(const std::string&) override {}
    void initialise() override {}
    void setHasUserConsent(bool) override {}
    void createBanner(const std::string&, BannerPosition) override {}
    void showBanner(const std::string&) override {}
    void hideBanner(const std::string&) override {}
    void loadInterstitial(const std::string&) override {}
    bool isInterstitialReady(const std::string&) const override { return false; }
    void showInterstitial(const std::string&) override {}
    void loadRewarded(const std::string&) override {}
    bool isRewardedReady(const std::string&) const override { return false; }
    void showRewarded(const std::string&) override {}
    void initialiseCrossPromotion() override {}
    void showCrossPromotion(const ScreenPercentRect&, float) override {}
    void hideCrossPromotion() override {}
};
