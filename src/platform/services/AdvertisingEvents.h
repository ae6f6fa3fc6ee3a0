#pragma once

#include "platform/services/ConsentApplicability.h"

#include <functional>
#include <string>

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
    // The player tapped the cross-promotion view and is taken out of the game to its page.
    std::function<void()> crossPromotionClicked;
};
