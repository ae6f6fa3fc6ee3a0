#pragma once

#include "platform/CurrentState.h"
#include "services/ServicesUi.h"

#include <memory>

// What a program error names when it reaches the state with no run.
inline constexpr char advertisingStateName[] = "the advertising";

// The service bridges' class-level state for one run: the advertising bridge's flags, the
// return from an advert and the screens' answers to the bridges.
class AdvertisingState : public CurrentState<AdvertisingState, advertisingStateName> {
public:
    // Class-level fields of the advertising bridge.
    struct Flags {
        bool ShowConsentsButton = false;
        bool adManagerInitialised = false;
        bool adManagerCrossPromoInitialised = false;
        // The banner has been shown; the top bar sits lower for it.
        bool bannerShowing = false;
        // The banner and the full-screen adverts have been started.
        bool advertsStarted = false;
    } flags;
    // A full-screen advert or the cross-promotion took the player away: the next return to
    // the game is not a return from elsewhere.
    bool AppWasPausedByVideo = false;
    std::shared_ptr<ServicesUi> ui = std::make_shared<ServicesUi>();
};
