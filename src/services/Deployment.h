#pragma once

#include <array>
#include <string>

// The deployment's settings, fixed when the game is built: the services' keys and
// identifiers and the web addresses the game opens. The keys are handed to the services
// and never written to the console or a file.
struct Deployment {
    static const std::string& advertisingKey();
    static const std::string& analyticsKey();
    // The application's package identifier, in reverse-domain form.
    static const std::string& applicationId();
    static const std::string& bannerUnit();
    static const std::string& interstitialUnit();
    static const std::string& rewardUnit();
    static const std::string& leaderboardId();
    static const std::string& facebookPage();
    static const std::string& twitterPage();
    // The consent screens' five policy links, link 1 first.
    static const std::array<std::string, 5>& policyLinks();
};
