#pragma once

#include "platform/services/AdvertisingEvents.h"
#include "platform/services/BannerPosition.h"
#include "platform/services/ScreenPercentRect.h"

#include <string>

// The advertising network as the game sees it: banner, interstitial and rewarded adverts
// by advert unit, the consent flag, and a cross-promotion view.
class AdvertisingSdk {
public:
    virtual ~AdvertisingSdk() = default;

    AdvertisingEvents& events() { return events_; }

    virtual void setSdkKey(const std::string& key) = 0;
    // Starts the network; sdkInitialised follows with the consent verdict.
    virtual void initialise() = 0;
    virtual void setHasUserConsent(bool consent) = 0;

    virtual void createBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;

    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady(const std::string& unit) const = 0;
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual void loadRewarded(const std::string& unit) = 0;
    virtual bool isRewardedReady(const std::string& unit) const = 0;
    virtual void showRewarded(const std::string& unit) = 0;

    virtual void initialiseCrossPromotion() = 0;
    // Shows the medium-rectangle cross-promotion view over the given part of the screen.
    virtual void showCrossPromotion(const ScreenPercentRect& area, float rotationDegrees) = 0;
    virtual void hideCrossPromotion() = 0;

protected:
    AdvertisingEvents events_;
};
