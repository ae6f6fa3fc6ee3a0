#pragma once

#include "platform/services/AdvertisingSdk.h"

// How the simulated advertising network behaves. The defaults make every advert path happen
// in play: consent screens, failed loads and their retries, failed displays, clicks, and
// rewarded adverts closed before their reward.
struct AdvertisingSettings {
    ConsentApplicability consentApplicability = ConsentApplicability::Applies;
    // Game seconds from initialise to the initialised event.
    double initialiseSeconds = 1.0;
    // Game seconds an advert takes to load.
    double loadSeconds = 3.0;
    // Share of loads that bring an advert (0 to 1); the rest fail with no fill.
    double fillRate = 0.8;
    // Share of shows that fail to display.
    double displayFailureRate = 0.05;
    // Game seconds a full-screen advert runs before its reward is earned.
    double advertSeconds = 5.0;
    // Whether the network itself plays the viewer, closing and clicking adverts by the shares
    // below; otherwise an advert stays up until the player presses its close control.
    bool simulatedViewer = true;
    // Share of rewarded adverts the simulated viewer closes halfway, before the reward.
    double earlyCloseRate = 0.2;
    // Share of full-screen adverts the simulated viewer clicks.
    double clickRate = 0.1;
    // Game seconds between banner loads.
    double bannerRefreshSeconds = 30.0;
};
