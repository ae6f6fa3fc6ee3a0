#pragma once

#include <functional>
#include <string>

// The advertising network's verdict on whether consent rules apply to this player.
enum class ConsentApplicability { Undetermined = 0, Applies = 1, DoesNotApply = 2 };

enum class BannerPosition { TopCenter, BottomCenter };

// A region of the screen in percent of its width and height, from the top-left corner.
struct ScreenPercentRect {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// Handlers for the advertising network's events; each arrives on the main thread between
// frames. Assigning a handler registers it; an empty handler ignores the event.
struct AdvertisingEvents {
    using UnitEvent = std::function<void(const std::string& unit)>;
    using UnitErrorEvent = std::function<void(const std::string& unit, int error)>;

    std::function<void(ConsentApplicability)> sdkInitialised;
    UnitEvent bannerLoaded;
    UnitEvent interstitialLoaded;
    UnitErrorEvent interstitialLoadFailed;
    UnitErrorEvent interstitialDisplayFailed;
    UnitEvent interstitialDisplayed;
    UnitEvent interstitialClicked;
    UnitEvent interstitialHidden;
    UnitEvent rewardedLoaded;
    UnitErrorEvent rewardedLoadFailed;
    UnitErrorEvent rewardedDisplayFailed;
    UnitEvent rewardedDisplayed;
    UnitEvent rewardedClicked;
    // The viewer has earned the reward; the advert is still on screen.
    std::function<void(const std::string& unit, const std::string& label, int amount)> rewardedReceivedReward;
    UnitEvent rewardedHidden;
};

// Error codes the network reports with failures.
namespace AdvertisingError {
constexpr int noFill = 204;
constexpr int notReady = -24;
constexpr int displayFailed = -23;
} // namespace AdvertisingError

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
